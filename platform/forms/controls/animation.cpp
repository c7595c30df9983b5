#include "platform/forms/controls/animation.h"

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"

namespace forms {

Animation::Animation(QWidget& parent, const Placement& placement) : ControlOf(parent, placement) {
  Widget().setAlignment(Qt::AlignCenter);
  timer_.callOnTimeout([this] {
    clip_->Advance();
    ShowFrame();
  });
}

void Animation::Open(const std::u16string& file_name) {
  Close();
  clip_.emplace(QString::fromStdU16String(file_name));
  ShowFrame();
}

void Animation::Play() {
  Clip().Rewind();
  ShowFrame();
  timer_.start(clip_->FrameDuration());
}

void Animation::Stop() {
  Clip();
  timer_.stop();
}

void Animation::Close() {
  timer_.stop();
  clip_.reset();
  Widget().clear();
}

AviClip& Animation::Clip() {
  if (!clip_) throw runtime::Error(kNoClipOpen, u"No hi ha cap animació oberta.");
  return *clip_;
}

void Animation::ShowFrame() {
  Widget().setPixmap(QPixmap::fromImage(clip_->Frame()));
}

}  // namespace forms
