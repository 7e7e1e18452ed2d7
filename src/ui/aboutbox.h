// The about box: the program's name and version, shown without being modal.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace cuebench {

class TAboutForm : public QDialog {
  Q_OBJECT

public:
  explicit TAboutForm(QWidget* parent = nullptr);
  ~TAboutForm() override;

  // The version label from APPVER, which the main window has set by now.
  void FormCreate();
  // Hides the box; the next "About" shows it again.
  void OKBtnClick();

private:
  QLabel* TitleLabel;
  QLabel* Image1;
  QLabel* Image2;
  QLabel* VersionLabel;
  QPushButton* OKBtn;
};

// The about box, created once right after the main window (nullptr before and after).
extern TAboutForm* ABOUTFORM;

} // namespace cuebench
