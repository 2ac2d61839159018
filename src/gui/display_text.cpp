#include "gui/display_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <array>

namespace korvex {

namespace {

// Windows-1252 where it differs from Latin-1: the characters of the bytes 0x80 to 0x9F. The five
// bytes the code page leaves unassigned keep their control characters, as Windows maps them.
constexpr std::array<char16_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QString FromWindows1252(const std::string& bytes) {
  QString text;
  text.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    auto byte = static_cast<unsigned char>(c);
    text += byte >= 0x80 && byte < 0xA0 ? QChar(kWindows1252High[byte - 0x80]) : QChar(byte);
  }
  return text;
}

}  // namespace

QString DisplayText(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString text = utf8.decode(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (utf8.hasError()) text = FromWindows1252(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QChar(u'\r'), QChar(u'\n'));
  return text;
}

std::string TypedText(const QString& text) {
  return text.toUtf8().toStdString();
}

}  // namespace korvex
