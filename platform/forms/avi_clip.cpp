#include "platform/forms/avi_clip.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>

#include "platform/forms/errors.h"
#include "platform/runtime/error.h"

namespace forms {
namespace {

constexpr int kDeepestList = 4;
constexpr quint32 kLongestSide = 4096;
constexpr quint32 kUncompressed = 0;
constexpr quint32 kRle8 = 1;

void Expect(bool valid) {
  if (!valid) {
    throw runtime::Error(kInvalidFileFormat, u"L'arxiu no és una animació AVI que es pugui reproduir.");
  }
}

QByteArrayView Slice(QByteArrayView bytes, qsizetype offset, qsizetype length) {
  Expect(offset <= bytes.size() && length >= 0 && length <= bytes.size() - offset);
  return bytes.sliced(offset, length);
}

template <class T>
T Load(QByteArrayView bytes, qsizetype offset) {
  return qFromLittleEndian<T>(Slice(bytes, offset, sizeof(T)).data());
}

QRgb LoadColor(QByteArrayView bytes, qsizetype offset) {
  return qRgb(Load<quint8>(bytes, offset + 2), Load<quint8>(bytes, offset + 1), Load<quint8>(bytes, offset));
}

}  // namespace

AviClip::AviClip(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw runtime::Error(kFileNotFound, u"No s'ha pogut obrir l'arxiu: " + path.toStdU16String());
  }
  const QByteArray bytes = file.readAll();
  Expect(bytes.startsWith("RIFF") && Slice(bytes, 8, 4).startsWith("AVI "));
  ReadChunks(Slice(bytes, 12, qsizetype{Load<quint32>(bytes, 4)} - 4), 0);
  Expect(!canvas_.isNull() && !frames_.empty());

  // Once through now, so that playing cannot fail.
  for (const QByteArray& frame : frames_) Draw(frame);
  Rewind();
}

void AviClip::Rewind() {
  canvas_.fill(Qt::black);
  current_ = 0;
  Draw(frames_.front());
}

void AviClip::Advance() {
  if (current_ + 1 == frames_.size()) return Rewind();
  Draw(frames_[++current_]);
}

// Each chunk is a four-letter name, a length and its data, padded to an even length.
void AviClip::ReadChunks(QByteArrayView chunks, int depth) {
  Expect(depth <= kDeepestList);
  for (qsizetype at = 0; at + 8 <= chunks.size();) {
    const QByteArrayView name = Slice(chunks, at, 4);
    const QByteArrayView data = Slice(chunks, at + 8, Load<quint32>(chunks, at + 4));
    if (name.startsWith("LIST")) {
      ReadChunks(Slice(data, 4, data.size() - 4), depth + 1);
    } else if (name.startsWith("avih")) {
      frame_duration_ = std::chrono::milliseconds(std::max<quint32>(Load<quint32>(data, 0) / 1000, 1));
    } else if (name.startsWith("strh")) {
      Expect(data.startsWith("vids") && canvas_.isNull());  // one stream, of pictures
    } else if (name.startsWith("strf")) {
      ReadFormat(data);
    } else if (name.startsWith("00db") || name.startsWith("00dc")) {
      frames_.push_back(data.toByteArray());
    }
    at += 8 + data.size() + data.size() % 2;
  }
}

// A bitmap header, and then the palette.
void AviClip::ReadFormat(QByteArrayView format) {
  const auto width = Load<quint32>(format, 4);
  const auto height = Load<quint32>(format, 8);
  const auto compression = Load<quint32>(format, 16);
  bits_per_pixel_ = Load<quint16>(format, 14);
  run_lengths_ = compression == kRle8;
  Expect(width <= kLongestSide && height <= kLongestSide);
  Expect(bits_per_pixel_ == 8 ? compression <= kRle8 : bits_per_pixel_ == 24 && compression == kUncompressed);

  qsizetype at = Load<quint32>(format, 0);
  for (auto color = palette_.begin(); color != palette_.end() && at + 4 <= format.size(); ++color, at += 4) {
    *color = LoadColor(format, at);
  }
  canvas_ = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
}

void AviClip::Draw(QByteArrayView frame) {
  if (frame.isEmpty()) return;  // nothing has changed
  if (run_lengths_) {
    DrawRunLengths(frame);
  } else {
    DrawUncompressed(frame);
  }
}

void AviClip::DrawUncompressed(QByteArrayView frame) {
  const qsizetype stride = (canvas_.width() * bits_per_pixel_ + 31) / 32 * 4;
  for (qsizetype line = 0; line < canvas_.height(); ++line) {
    for (qsizetype x = 0; x < canvas_.width(); ++x) {
      const qsizetype at = line * stride + x * bits_per_pixel_ / 8;
      Put(x, line, bits_per_pixel_ == 8 ? palette_[Load<quint8>(frame, at)] : LoadColor(frame, at));
    }
  }
}

// Pairs of a count and a colour. A count of 0 makes the second byte a command, or a number of pixels spelled
// out.
void AviClip::DrawRunLengths(QByteArrayView frame) {
  enum Command { kEndOfLine, kEndOfFrame, kSkip };
  qsizetype at = 0;
  qsizetype x = 0;
  qsizetype line = 0;
  const auto next = [&] { return Load<quint8>(frame, at++); };
  while (at < frame.size()) {
    const int count = next();
    const int value = next();
    if (count > 0) {
      for (int i = 0; i < count; ++i) Put(x++, line, palette_[value]);
    } else if (value == kEndOfLine) {
      x = 0;
      ++line;
    } else if (value == kEndOfFrame) {
      return;
    } else if (value == kSkip) {
      x += next();
      line += next();
    } else {
      for (int i = 0; i < value; ++i) Put(x++, line, palette_[next()]);
      at += value % 2;
    }
  }
}

void AviClip::Put(qsizetype x, qsizetype line, QRgb color) {
  if (x >= canvas_.width() || line >= canvas_.height()) return;
  canvas_.setPixel(static_cast<int>(x), canvas_.height() - 1 - static_cast<int>(line), color);
}

}  // namespace forms
