/*
 * Shows messages and yes/no questions in Qt message boxes. Both methods go through ShowBox, which
 * builds the box, blocks in exec until the user answers and returns the button pressed; BoxIcon
 * first turns the caller's icon into Qt's.
 */
#include "gui/qt_user_interface.h"

#include <QApplication>
#include <QMessageBox>

#include "gui/display_text.h"

namespace korvex {

namespace {

QMessageBox::Icon BoxIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kQuestion:
      return QMessageBox::Question;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

int ShowBox(QMessageBox::Icon icon, const std::string& caption, const std::string& text,
            QMessageBox::StandardButtons buttons) {
  QMessageBox box(icon, DisplayText(caption), DisplayText(text), buttons,
                  QApplication::activeWindow());
  // By default Qt guesses the format and would render text that looks like HTML as markup.
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec();
}

}  // namespace

void QtUserInterface::ShowMessage(const std::string& caption, const std::string& text,
                                  MessageIcon icon) {
  ShowBox(BoxIcon(icon), caption, text, QMessageBox::Ok);
}

bool QtUserInterface::AskYesNo(const std::string& caption, const std::string& text) {
  // Escape and the close box count as No, the one button with a rejecting role.
  return ShowBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace korvex
