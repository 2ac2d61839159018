#include "gui/application_icon.h"

#include <QApplication>
#include <QIcon>

// The compiled-in resources of the library (the icon) are registered by name.
static void RegisterGuiResources() {
  Q_INIT_RESOURCE(korvex);
}

namespace korvex {

void InstallApplicationIcon() {
  RegisterGuiResources();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/korvex/korvex.png")));
}

}  // namespace korvex
