/*
 * Builds the bytes of a small AVI file from the fields of a Clip. Chunks are put together from the
 * inside out, since each length is taken from data that is already complete.
 */
#include "tests/support/clips.h"

namespace support {
namespace {

// Writes the low 32 bits of each value, lowest byte first: 258 becomes 02 01 00 00.
QByteArray Words(const QList<qint64>& values) {
  QByteArray bytes;
  for (const qint64 value : values) {
    for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
  }
  return bytes;
}

QByteArray Chunk(const QByteArray& name, const QByteArray& data) {
  // The stored length leaves out the padding: three bytes of data are recorded as 3 but take up 4.
  return name + Words({data.size()}) + data + QByteArray(data.size() % 2, '\0');
}

}  // namespace

Clip Clip::OfColors(const QList<QRgb>& colors) {
  Clip clip = {.size = {32, 32}, .palette = colors};
  // Each byte is a palette index. Rows of 32 bytes are already a multiple of four and need no
  // padding.
  for (char i = 0; i < colors.size(); ++i) clip.frames << QByteArray(32 * 32, i);
  return clip;
}

std::string Clip::Bytes() const {
  constexpr int kMicrosecondsPerFrame = 20000;
  const QByteArray header = Words(
      {kMicrosecondsPerFrame, 0, 0, 0, frames.size(), 0, 1, 0, size.width(), size.height(), 0, 0, 0, 0});
  QByteArray format = Words(
      {40, size.width(), size.height(), 1 | bits_per_pixel << 16, run_lengths, 0, 0, 0, palette.size(), 0});
  for (const QRgb color : palette) format += Words({color & 0xFFFFFF});
  const QByteArray stream = Chunk("strh", stream_type + QByteArray(52, '\0')) + Chunk("strf", format);
  QByteArray movie = "movi";
  for (const QByteArray& frame : frames) movie += Chunk(run_lengths ? "00dc" : "00db", frame);

  return Chunk("RIFF", "AVI " +
                           Chunk("LIST", "hdrl" + Chunk("avih", header) + Chunk("LIST", "strl" + stream)) +
                           Chunk("JUNK", "odd") + Chunk("LIST", movie))
      .toStdString();
}

}  // namespace support
