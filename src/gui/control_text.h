#pragma once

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

}  // namespace korvex
