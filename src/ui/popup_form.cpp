#include "ui/popup_form.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <vector>

#include "link/number_parse.h"
#include "ui/dialogs.h"
#include "ui/pages/tidbits_page.h"
#include "ui/qt_strings.h"
#include "ui/settings.h"
#include "ui/window_state.h"

namespace cuebench {

namespace {

// Half of v to the nearest integer, an exact half to the even neighbour.
int half_of(int v) { return static_cast<int>(std::nearbyint(v / 2.0)); }

// A title as a caption: "&" is a letter, not a mnemonic.
QString caption_text(const std::string& title) { return qstr(title).replace('&', QStringLiteral("&&")); }

constexpr char ESC = 27;

// The tops of the three controls, from the top down.
struct Column {
  int prev, button, next;
};

// Moves the controls the least that shows each of them whole in a window of height
// window: both labels inside it, and the button over neither label's text, one line
// of font centred in the label. Where the layout rules fit, nothing moves.
Column keep_whole(Column c, int window, const QFont& font, int label_height, int button_height) {
  const int text_height = QFontMetrics(font).height();
  const int text_top = (label_height - text_height) / 2;
  // The button's room: below the upper label's text with that label at the top,
  // above the lower label's text with that label at the bottom.
  const int lowest = text_top + text_height;
  const int highest = window - label_height + text_top - button_height;
  if (lowest <= highest) c.button = std::clamp(c.button, lowest, highest);
  else c.button = half_of(lowest + highest); // too low a window for them: the cut is shared
  c.prev = std::min(std::max(c.prev, 0), c.button - text_top - text_height);
  c.next = std::max(std::min(c.next, window - label_height), c.button + button_height - text_top);
  return c;
}

// A left edge that keeps a control of width w inside a window of width window.
int keep_inside(int x, int w, int window) { return std::max(0, std::min(x, window - w)); }

} // namespace

PUFORM::PUFORM(TidbitsPage& tidbits, int font_size, QWidget* main_window)
    : QDialog(nullptr), tidbits_(tidbits), main_window_(main_window), font_size_(font_size) {
  setObjectName("PUFORM");
  setWindowTitle(tr("Tidbit Execute"));
  setMinimumSize(220, 140);
  move(PULEFT, PUTOP);
  resize(PUWIDTH, PUHEIGHT);

  QFont font = this->font();
  font.setPointSize(font_size);
  PUPREVLABEL = new QLabel(this);
  PUPREVLABEL->setObjectName("PUPREVLABEL");
  PUNEXTLABEL = new QLabel(this);
  PUNEXTLABEL->setObjectName("PUNEXTLABEL");
  for (QLabel* label : {PUPREVLABEL, PUNEXTLABEL}) {
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
  }
  PUBUTTON = new QPushButton(this);
  PUBUTTON->setObjectName("PUBUTTON");
  PUBUTTON->setFont(font);
  PUBUTTON->resize(PUBUTTON->width(), 60);
  PUBUTTON->setFocus();
  show_captions();
  POPUPRESIZE();

  PUBUTTON->installEventFilter(this);
  connect(PUBUTTON, &QPushButton::clicked, this, [this] { guarded([this] { MYBUTTONCLICK(); }); });
  connect(this, &QDialog::finished, this, [this] { guarded([this] { MYFORMCLOSE(); }); });
}

void PUFORM::show_captions() {
  const int s = tidbits_.selected_row();
  PUPREVLABEL->setText(s >= 2 ? caption_text(tidbits_.title(s - 1)) : QString());
  PUBUTTON->setText(caption_text(tidbits_.title(s)));
  PUNEXTLABEL->setText(s < tidbits_.row_count() ? caption_text(tidbits_.title(s + 1)) : QString());
}

void PUFORM::POPUPRESIZE() {
  PULEFT = x();
  PUTOP = y();
  PUHEIGHT = height();
  PUWIDTH = width();
  const int f = QFontMetrics(PUPREVLABEL->font()).height();
  const int label_height = f + 25, button_height = f + 40;
  const int w = font_size_ * 16 + 40;
  const int control_width = width() - 20 > w ? w : width() - 20;
  const int x = half_of(width() - control_width);
  const int t = half_of(height() - button_height) + 15;
  const Column c = keep_whole({t - f - 45, t - 15, t + half_of(button_height) + 30}, height(), PUPREVLABEL->font(),
                              label_height, button_height);
  PUPREVLABEL->setGeometry(x, c.prev, control_width, label_height);
  PUBUTTON->setGeometry(x, c.button, control_width, button_height);
  PUNEXTLABEL->setGeometry(x, c.next, control_width, label_height);
  laid_out_ = size();
  resized_ = false;
}

void PUFORM::MYFORMRESIZE() {
  const int x = keep_inside(half_of(width() - 200), PUBUTTON->width(), width());
  const int t = half_of(height() - 116);
  const Column c = keep_whole({t, t + 28, t + 100}, height(), PUPREVLABEL->font(), PUPREVLABEL->height(),
                              PUBUTTON->height());
  PUPREVLABEL->move(x, c.prev);
  PUBUTTON->move(x, c.button);
  PUNEXTLABEL->move(x, c.next);
}

void PUFORM::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The first showing delivers the size POPUPRESIZE laid out for; that layout stands.
  if (!resized_ && size() == laid_out_) return;
  resized_ = true;
  guarded([this] { MYFORMRESIZE(); });
}

void PUFORM::MYBUTTONCLICK() {
  tidbits_.SENDTIDBITTOXAIR();
  if (ADVTIDBIT) tidbits_.select_next_row();
  // Also when a go line of the tidbit moved the selection: the button names what it sends.
  show_captions();
}

void PUFORM::MYFORMKEYPRESSCLICK(char key) {
  switch (key) {
    case ESC:
      close();
      return;
    case 'A':
    case 'a':
      tidbits_.toggle_advance();
      break;
    case 'D':
    case 'd':
      tidbits_.select_next_row();
      break;
    case 'U':
    case 'u':
      tidbits_.select_previous_row();
      break;
    case 'S':
    case 's':
      SAVEPOPUPDEFAULTS(*this);
      break;
    default:
      break;
  }
  show_captions();
}

void PUFORM::MYFORMKEYDOWN(int key) {
  if (key == Qt::Key_Up) tidbits_.select_previous_row();
  else if (key == Qt::Key_Down) tidbits_.select_next_row();
  show_captions();
}

void PUFORM::MYFORMCLOSE() {
  if (main_window_) main_window_->showNormal();
}

void PUFORM::preview_key(QKeyEvent* event) {
  guarded([&] { MYFORMKEYDOWN(event->key()); });
  const QString text = event->text();
  if (text.size() == 1 && text[0].unicode() < 128) {
    const char key = static_cast<char>(text[0].unicode());
    guarded([&] { MYFORMKEYPRESSCLICK(key); });
  }
}

bool PUFORM::eventFilter(QObject* watched, QEvent* event) {
  if (watched != PUBUTTON || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  preview_key(key);
  // Enter and Space go on to the button, which is clicked by them; the window has
  // handled every other key, which the button must not see again.
  const int k = key->key();
  const bool for_button = k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space;
  return !for_button;
}

void PUFORM::keyPressEvent(QKeyEvent* event) {
  preview_key(event);
  event->accept();
}

void SAVEPOPUPDEFAULTS(const QWidget& popup) {
  PULEFT = popup.x();
  PUTOP = popup.y();
  PUHEIGHT = popup.height();
  PUWIDTH = popup.width();
  const int32_t values[] = {PULEFT, PUTOP, PUHEIGHT, PUWIDTH};
  std::vector<SettingText> keys;
  for (size_t k = 0; k < POPUP_KEYS.size(); ++k) keys.push_back({POPUP_KEYS[k].section, POPUP_KEYS[k].key, int_to_str(values[k])});
  save_settings_keys(window_state.settings_place, keys);
}

} // namespace cuebench
