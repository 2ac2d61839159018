#pragma once

#include <QFontMetrics>
#include <QPushButton>
#include <QString>
#include <string_view>

#include "shell/control_text.h"

namespace korvex {

// A control's Qt object name, made from its number: tests find controls by it.
inline QString ControlName(int id) {
  return QStringLiteral("control%1").arg(id);
}

// A fixed text of the desktop's windows as Qt shows it.
inline QString FixedText(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Gives a widget with a text (a button, a label, a menu item) its control's number and text.
template <typename Widget>
void SetControl(Widget& widget, const ControlText& control) {
  widget.setObjectName(ControlName(control.id));
  widget.setText(FixedText(control.text));
}

// Makes a push button at least as wide as its text with a letter's height of room on each side.
inline void GiveTextRoom(QPushButton& button) {
  const QFontMetrics metrics = button.fontMetrics();
  QString text = button.text();
  text.remove(QChar(u'&'));  // the mnemonic's mark takes no room
  button.setMinimumWidth(metrics.horizontalAdvance(text) + 2 * metrics.height());
}

}  // namespace korvex
