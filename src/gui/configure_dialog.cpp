#include "gui/configure_dialog.h"

#include "gui/display_text.h"
#include "platform/user_folders.h"
#include "shell/configure.h"

namespace korvex {

ConfigureDialog::ConfigureDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Configure KVX"));
  const char* const labels[] = {"BVE folder", "Route folder", "Train folder", "BVE executable"};
  ConfigureForm form = OpenConfigure();
  shown_ = {form.bvefolder, form.routefolder, form.trainfolder, form.bveexe};

  setLayout(&layout_);
  for (size_t i = 0; i < boxes_.size(); ++i) {
    labels_[i].setText(QString::fromUtf8(labels[i]));
    boxes_[i].setObjectName(QStringLiteral("control%1").arg(401 + static_cast<int>(i)));
    boxes_[i].setText(DisplayText(shown_[i]));
    boxes_[i].setMinimumWidth(340);
    layout_.addWidget(&labels_[i], static_cast<int>(i), 0);
    layout_.addWidget(&boxes_[i], static_cast<int>(i), 1);
  }
  // The examples are this system's default folders.
  const SimulatorFolders defaults = DefaultSimulatorFolders();
  example_.setTextFormat(Qt::PlainText);
  example_.setText(QStringLiteral("Example:\n%1\n%2\n%3\n%4")
                       .arg(DisplayText(defaults.bvefolder), DisplayText(defaults.routefolder),
                            DisplayText(defaults.trainfolder), DisplayText(defaults.bveexe)));
  layout_.addWidget(&example_, 4, 1);

  save_.setText(QStringLiteral("&Save"));
  save_.setObjectName(QStringLiteral("control405"));
  save_.setDefault(true);
  cancel_.setText(QStringLiteral("&Cancel"));
  cancel_.setObjectName(QStringLiteral("control406"));
  layout_.addLayout(&buttonrow_, 5, 0, 1, 2);
  buttonrow_.addStretch();
  buttonrow_.addWidget(&save_);
  buttonrow_.addWidget(&cancel_);
  layout_.setSizeConstraint(QLayout::SetFixedSize);
  connect(&save_, &QPushButton::clicked, this, &ConfigureDialog::Save);
  connect(&cancel_, &QPushButton::clicked, this, [this] { done(kCancelled); });
}

int ConfigureDialog::Run() {
  return exec() == kSaved ? kSaved : kCancelled;
}

void ConfigureDialog::Save() {
  // A box left as it was shown keeps the field's own bytes, whatever their code page.
  std::array<std::string, 4> typed;
  for (size_t i = 0; i < boxes_.size(); ++i) {
    typed[i] = boxes_[i].text() == DisplayText(shown_[i]) ? shown_[i] : TypedText(boxes_[i].text());
  }
  SaveConfigure({typed[0], typed[1], typed[2], typed[3]});
  done(kSaved);
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("About"));
  text_.setObjectName(QStringLiteral("aboutText"));
  text_.setTextFormat(Qt::PlainText);
  text_.setAlignment(Qt::AlignCenter);
  text_.setText(QStringLiteral(
      "Korvex\nPrepares BVE routes with random starting options\nand starts the simulator.\n\n"
      "Version 10.2 R2"));
  ok_.setText(QStringLiteral("&OK"));
  ok_.setObjectName(QStringLiteral("control1"));
  ok_.setDefault(true);
  connect(&ok_, &QPushButton::clicked, this, [this] { done(1); });
  setLayout(&layout_);
  layout_.addWidget(&text_, 0, 0);
  layout_.addWidget(&ok_, 1, 0, Qt::AlignHCenter);
  layout_.setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace korvex
