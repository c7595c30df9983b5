#pragma once

#include <QByteArray>
#include <QImage>
#include <chrono>
#include <vector>

namespace forms {

// A silent AVI clip: uncompressed with 8 or 24 bits a pixel, or RLE8. A frame may hold only what changed
// since the one before, so frames can be had only in order.
class AviClip {
 public:
  // Raises where the file cannot be read or is not such a clip. The first frame is current.
  explicit AviClip(const QString& path);

  std::chrono::milliseconds FrameDuration() const { return frame_duration_; }
  const QImage& Frame() const { return canvas_; }

  void Rewind();
  // After the last frame comes the first.
  void Advance();

 private:
  void ReadChunks(QByteArrayView chunks, int depth);
  void ReadFormat(QByteArrayView format);
  void Draw(QByteArrayView frame);
  void DrawUncompressed(QByteArrayView frame);
  void DrawRunLengths(QByteArrayView frame);
  // Lines are counted from the bottom. A pixel outside the picture is dropped.
  void Put(qsizetype x, qsizetype line, QRgb color);

  std::chrono::milliseconds frame_duration_{100};
  int bits_per_pixel_ = 0;
  bool run_lengths_ = false;
  std::vector<QRgb> palette_ = std::vector<QRgb>(256, qRgb(0, 0, 0));
  std::vector<QByteArray> frames_;
  std::size_t current_ = 0;
  QImage canvas_;
};

}  // namespace forms
