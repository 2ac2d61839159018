/*
 * Fills the route and train dialogs with information fetched once, while they are constructed, so
 * a later change of route or train needs a new dialog. The route dialog leaves its arrangement to
 * layouts. The train dialog has a fixed size, places its children by hand and paints its two
 * pictures straight onto its own surface. Texts pass through DisplayText, while picture paths stay
 * raw bytes.
 */
#include "gui/info_dialogs.h"

#include <QFile>
#include <QPainter>
#include <string>

#include "gui/control_text.h"
#include "gui/display_text.h"
#include "shell/route_info.h"

namespace korvex {

namespace {

// Where the train dialog draws its pictures, and the sizes they are loaded with.
constexpr QPoint kTrainPictureAt(194, 40);
constexpr QSize kTrainPictureSize(202, 129);
constexpr QPoint kPanelPictureAt(9, 9);
constexpr QSize kPanelPictureSize(176, 160);
// The pieces fit with margins of 9: the panel picture ends at 9 + 176 = 185, the train picture
// runs from 194 to 396 of 405, and both end at height 169.
constexpr QSize kTrainDialogSize(405, 400);

// The read-only text boxes of both dialogs show their text on white.
void MakeReadOnlyOnWhite(QPlainTextEdit& box) {
  box.setReadOnly(true);
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  // The colours were changed in a copy, so they take effect only once it is set back.
  box.setPalette(palette);
}

void MakeCloseButton(QPushButton& button, QDialog& dialog) {
  SetControl(button, kInfoCloseButton);
  button.setDefault(true);
  QObject::connect(&button, &QPushButton::clicked, &dialog,
                   [&dialog] { dialog.done(kInfoCloseButton.id); });
}

void MakePlainLabel(QLabel& label, int id) {
  label.setObjectName(ControlName(id));
  // Names come from route and train files, so markup in them must appear as typed.
  label.setTextFormat(Qt::PlainText);
  label.setWordWrap(true);
}

// Gives a null pixmap when the file cannot be loaded, which callers test with isNull(). Otherwise
// the picture is stretched to exactly the given size.
QPixmap LoadPicture(const std::string& path, QSize size) {
  QPixmap picture;
  if (!picture.load(QFile::decodeName(QByteArray::fromStdString(path)))) return {};
  return picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

RouteInfoDialog::RouteInfoDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FixedText(kRouteInfoCaption));
  MakePlainLabel(name_, kRouteNameLabel);
  MakePlainLabel(train_, kRouteTrainLabel);
  description_.setObjectName(ControlName(kRouteDescriptionBox));
  MakeReadOnlyOnWhite(description_);
  description_.setMinimumSize(420, 220);
  MakeCloseButton(close_, *this);

  RouteInfo info;
  GetRouteInfo(info);
  name_.setText(DisplayText(info.name));
  train_.setText(DisplayText(info.train));
  description_.setPlainText(DisplayText(info.description));

  setLayout(&layout_);
  layout_.addWidget(&name_);
  layout_.addWidget(&train_);
  layout_.addWidget(&description_);
  layout_.addLayout(&buttonrow_);
  buttonrow_.addStretch();
  buttonrow_.addWidget(&close_);
}

TrainInfoDialog::TrainInfoDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(FixedText(kTrainInfoCaption));
  setFixedSize(kTrainDialogSize);
  MakePlainLabel(name_, kTrainNameLabel);
  name_.setParent(this);
  // The name sits above the train picture, 40 - 9 - 4 = 27 high, which leaves a gap of 4.
  name_.setGeometry(kTrainPictureAt.x(), kPanelPictureAt.y(), kTrainPictureSize.width(),
                    kTrainPictureAt.y() - kPanelPictureAt.y() - 4);
  text_.setParent(this);
  text_.setObjectName(ControlName(kTrainTextBox));
  MakeReadOnlyOnWhite(text_);
  // 9 + 160 + 9 = 178. The text box is then 400 - 178 - 44 = 178 high and ends at 356, 9 above the
  // button at 365.
  const int below = kPanelPictureAt.y() + kPanelPictureSize.height() + 9;
  text_.setGeometry(kPanelPictureAt.x(), below, kTrainDialogSize.width() - 2 * kPanelPictureAt.x(),
                    kTrainDialogSize.height() - below - 44);
  close_.setParent(this);
  MakeCloseButton(close_, *this);
  close_.setGeometry(kTrainDialogSize.width() - 9 - 88, kTrainDialogSize.height() - 35, 88, 26);

  TrainInfo info = GetTrainInfo();
  name_.setText(DisplayText(info.name));
  text_.setPlainText(DisplayText(info.text));
  trainpicture_ = LoadPicture(info.trainpicture, kTrainPictureSize);
  // The candidates are tried in order and the first that loads is kept; if none does, the pixmap
  // stays null.
  for (const std::string& panel : info.panelpictures) {
    panelpicture_ = LoadPicture(panel, kPanelPictureSize);
    if (!panelpicture_.isNull()) break;
  }
}

void TrainInfoDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  // A picture that did not load is skipped and its place shows the dialog's background.
  if (!trainpicture_.isNull()) painter.drawPixmap(kTrainPictureAt, trainpicture_);
  if (!panelpicture_.isNull()) painter.drawPixmap(kPanelPictureAt, panelpicture_);
}

}  // namespace korvex
