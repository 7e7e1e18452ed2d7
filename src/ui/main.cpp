// The program: one main window on the one user-interface thread.
#include <QApplication>

#include "engine.h"
#include "link/osctxrx.h"
#include "link/udp_component.h"
#include "ui/aboutbox.h"
#include "ui/settings.h"
#include "ui/unit1.h"
#include "ui/window_state.h"

int main(int argc, char** argv) {
  // The modules' initialisations in their order: shared state, utilities, the link,
  // then the window's own state.
  cuebench::reset_window_state();
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("cuebench"));
  QApplication::setApplicationVersion(QString::fromStdString(cuebench::program_version()));

  const cuebench::SettingsPlace place = cuebench::standard_settings_place();
  auto* form = new cuebench::TForm1(cuebench::read_settings_file(place), place);
  form->setAttribute(Qt::WA_DeleteOnClose);
  // Owned by the window, so it closes with it.
  cuebench::ABOUTFORM = new cuebench::TAboutForm(form);
  form->show();
  const int rc = QApplication::exec();

  delete cuebench::LUDP;
  cuebench::LUDP = nullptr;
  return rc;
}
