#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QSize>
#include <string>

namespace support {

// An AVI file, its frames given as they are stored.
struct Clip {
  QSize size;
  int bits_per_pixel = 8;
  bool run_lengths = false;
  QList<QRgb> palette = {};
  QList<QByteArray> frames = {};
  QByteArray stream_type = "vids";

  // One frame for each colour, filled with it.
  static Clip OfColors(const QList<QRgb>& colors);

  std::string Bytes() const;
};

}  // namespace support
