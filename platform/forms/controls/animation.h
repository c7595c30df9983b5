#pragma once

#include <QLabel>
#include <QTimer>
#include <optional>

#include "platform/forms/avi_clip.h"
#include "platform/forms/control.h"

namespace forms {

// Plays a silent AVI clip, centred on the control's background.
class Animation : public ControlOf<QLabel> {
 public:
  Animation(QWidget& parent, const Placement& placement);

  // Closes the clip it had, and shows the first frame of the new one without playing it.
  void Open(const std::u16string& file_name);
  // The whole clip, over and over, until Stop or Close. Raises where no clip is open, as does Stop.
  void Play();
  void Stop();
  void Close();

  bool IsPlaying() const { return timer_.isActive(); }

 private:
  AviClip& Clip();
  void ShowFrame();

  std::optional<AviClip> clip_;
  QTimer timer_;
};

}  // namespace forms
