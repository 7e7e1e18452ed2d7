// The Setup page with its pages General, Location, View, Colors and Custom. The
// window connects the handlers; the page only holds the controls.
#pragma once

#include "ui/pages/page.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QSpinBox;
class QTabWidget;

namespace cuebench {

class RadioGroup;

class SetupPage : public Page {
  Q_OBJECT

public:
  explicit SetupPage(QWidget* parent = nullptr);

  QTabWidget* SetupPageControl;
  // General
  QCheckBox* SendToOscCheckBox;
  QCheckBox* ShowSetupCheckBox;
  QCheckBox* ShowHeaderCheckBox;
  // Location
  QLineEdit* TidbitDirectoryEdit;
  QLineEdit* DefCabFnEdit;
  // View
  QLineEdit* AppTitleEdit;
  QSpinBox* MinTbSpinEdit;
  QSpinBox* MemoFontSizeSpinEdit;
  QCheckBox* ShowHintCheckBox;
  RadioGroup* RecFmtRadioGroup;
  QListWidget* TabsCheckListBox; // the seven optional tabs

  bool tab_ticked(int entry) const;
  void set_tab_ticked(int entry, bool ticked);
};

} // namespace cuebench
