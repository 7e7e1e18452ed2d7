/*
 * Builds the about box: a bold title between two pictures painted at run time, a version line and
 * an OK button that closes the dialog. ABOUTFORM points at the box, and the destructor clears it
 * only when it still points at this one. FormCreate runs last in the constructor, once
 * VersionLabel exists.
 */
#include "ui/aboutbox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "link/appvars.h"
#include "ui/qt_strings.h"

namespace cuebench {

TAboutForm* ABOUTFORM = nullptr;

namespace {

// A row of faders at different levels.
QPixmap faders_picture() {
  // A 72 by 72 transparent canvas, so only the drawn strokes show on the dialog.
  QPixmap p(72, 72);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  // Top edge of each fader knob; the faders stand at x 12, 28, 44 and 60, 16 pixels apart.
  const int levels[] = {44, 20, 32, 12};
  for (int k = 0; k < 4; ++k) {
    const int x = 12 + k * 16;
    g.setPen(QPen(QColor(90, 90, 90), 2));
    g.drawLine(x, 8, x, 64);
    g.setPen(Qt::NoPen);
    g.setBrush(QColor(40, 110, 190));
    // Each knob is 12 wide and 8 tall, centred on its fader line.
    g.drawRoundedRect(QRectF(x - 6, levels[k], 12, 8), 2, 2);
  }
  return p;
}

// A message going out and its reply coming back.
QPixmap link_picture() {
  QPixmap p(72, 72);
  p.fill(Qt::transparent);
  QPainter g(&p);
  g.setRenderHint(QPainter::Antialiasing);
  g.setPen(QPen(QColor(40, 110, 190), 3));
  // Qt arc angles are in sixteenths of a degree: three arcs of radius 12, 24 and 36 around the
  // centre (36, 36), from 30 to 150 degrees above; the next loop draws them from 210 to 330 below.
  for (int r = 12; r <= 36; r += 12) g.drawArc(QRectF(36 - r, 36 - r, 2 * r, 2 * r), 30 * 16, 120 * 16);
  g.setPen(QPen(QColor(200, 120, 30), 3));
  for (int r = 12; r <= 36; r += 12) g.drawArc(QRectF(36 - r, 36 - r, 2 * r, 2 * r), 210 * 16, 120 * 16);
  return p;
}

} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutForm");
  setWindowTitle(tr("About X-Air Cuebench"));
  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setPixmap(faders_picture());
  TitleLabel = new QLabel(tr("X-Air Cuebench"), this);
  TitleLabel->setObjectName("TitleLabel");
  QFont f = TitleLabel->font();
  // Twice the label's own point size.
  f.setPointSize(f.pointSize() * 2);
  f.setBold(true);
  f.setItalic(true);
  TitleLabel->setFont(f);
  TitleLabel->setAlignment(Qt::AlignCenter);
  Image2 = new QLabel(this);
  Image2->setObjectName("Image2");
  Image2->setPixmap(link_picture());
  top->addWidget(Image1);
  // Stretch 1 gives the title all spare width, so the pictures keep their size.
  top->addWidget(TitleLabel, 1);
  top->addWidget(Image2);
  layout->addLayout(top);
  VersionLabel = new QLabel(this);
  VersionLabel->setObjectName("VersionLabel");
  VersionLabel->setAlignment(Qt::AlignCenter);
  layout->addWidget(VersionLabel);
  OKBtn = new QPushButton(tr("OK"), this);
  OKBtn->setObjectName("OKBtn");
  OKBtn->setDefault(true);
  layout->addWidget(OKBtn, 0, Qt::AlignCenter);
  connect(OKBtn, &QPushButton::clicked, this, &TAboutForm::OKBtnClick);
  FormCreate();
}

TAboutForm::~TAboutForm() {
  // Cleared only when it names this box, so another box held by ABOUTFORM is left alone.
  if (ABOUTFORM == this) ABOUTFORM = nullptr;
}

void TAboutForm::FormCreate() { VersionLabel->setText(qstr("Version " + APPVER)); }

// accept() hides the dialog with the Accepted result.
void TAboutForm::OKBtnClick() { accept(); }

} // namespace cuebench
