#pragma once

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvex {

// "Route information": the selected route's name, default train and description.
class RouteInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit RouteInfoDialog(QWidget* parent = nullptr);

  QLabel& NameLabel() { return name_; }
  QLabel& TrainLabel() { return train_; }
  QPlainTextEdit& DescriptionBox() { return description_; }

 private:
  QLabel name_;
  QLabel train_;
  QPlainTextEdit description_;
  QPushButton close_;
  QVBoxLayout layout_;
  QHBoxLayout buttonrow_;
};

// "Train information": the selected train's name, its "train.txt", and its pictures, drawn at
// their places at the sizes they are loaded with.
class TrainInfoDialog : public QDialog {
  Q_OBJECT

 public:
  explicit TrainInfoDialog(QWidget* parent = nullptr);

  QLabel& NameLabel() { return name_; }
  QPlainTextEdit& TextBox() { return text_; }
  const QPixmap& TrainPicture() const { return trainpicture_; }
  const QPixmap& PanelPicture() const { return panelpicture_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel name_;
  QPlainTextEdit text_;
  QPushButton close_;
  QPixmap trainpicture_;  // "train.bmp"
  QPixmap panelpicture_;  // "panel2.bmp" or "panel.bmp"
};

}  // namespace korvex
