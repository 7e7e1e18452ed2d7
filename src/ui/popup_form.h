// The tidbit pop-up: the selected tidbit as one large button between the titles of its
// neighbours, for use during a show. It is modal and made anew at each opening; its
// keys move through the list, and the list's selection moves the editor with it, so
// the button always sends what the editor behind it holds.
#pragma once

#include <QDialog>

class QKeyEvent;
class QLabel;
class QPushButton;

namespace cuebench {

class TidbitsPage;

class PUFORM : public QDialog {
  Q_OBJECT

public:
  // font_size: "Popup Font Size". main_window: the window that "Minimize when Popup is
  // used" minimised, restored when the pop-up closes (nullptr: none).
  PUFORM(TidbitsPage& tidbits, int font_size, QWidget* main_window);

  // The layout at opening.
  void POPUPRESIZE();
  // The layout after every later resize: the controls move, their sizes stay.
  void MYFORMRESIZE();
  // The big button: sends the tidbit, then advances when asked to.
  void MYBUTTONCLICK();
  // A character key: Esc, A(dvance), D(own), U(p), S(ave the geometry).
  void MYFORMKEYPRESSCLICK(char key);
  // A key going down: the arrow keys move through the list.
  void MYFORMKEYDOWN(int key);
  void MYFORMCLOSE();
  // The selected tidbit's title on the button, its neighbours' above and below it.
  void show_captions();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The window sees every key before its button does.
  void preview_key(QKeyEvent* event);

  TidbitsPage& tidbits_;
  QWidget* main_window_;
  int font_size_;
  QLabel* PUPREVLABEL;
  QPushButton* PUBUTTON;
  QLabel* PUNEXTLABEL;
  QSize laid_out_;      // the size POPUPRESIZE laid the controls out for
  bool resized_ = false; // a resize since then
};

// The pop-up's place and size become PULEFT, PUTOP, PUHEIGHT and PUWIDTH, and are
// written into the settings file's section Popup; every other line of the file stays.
// A file that cannot be written throws, for the application's error handler.
void SAVEPOPUPDEFAULTS(const QWidget& popup);

} // namespace cuebench
