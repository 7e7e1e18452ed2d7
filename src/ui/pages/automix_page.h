// The "AutoMix" tab: one bank of eight input channels at a time, each with its group
// (OFF, X, Y) and its weight slider, and copies of the enable and lock switches. The
// values live in AMCURR; the console exchange and the switches that are sent belong
// to the summary page, which this page works through.
#pragma once

#include <QPointer>

#include <array>

#include "ui/pages/page.h"

class QCheckBox;
class QPushButton;

namespace cuebench {

class AmixSummaryPage;
class CheckGroup;
class RadioGroup;
class Slider;

// Channels shown at a time.
inline constexpr int AMIX_BANK = 8;

class AutoMixPage : public Page {
  Q_OBJECT

public:
  explicit AutoMixPage(QWidget* parent = nullptr);
  void activated() override { SETUPAUTOMIX2(); }

  void set_summary_page(AmixSummaryPage* summary) { summary_ = summary; }
  // The bottom of the eight weight sliders (AMMIN).
  void set_weight_minimum(int32_t min);
  void set_send_all(bool on);

  // Shows the switches and the chosen bank of AMCURR.
  void SETUPAUTOMIX2();

  void GetAmixBtn2Click();
  void SendAmixBtn2Click();
  void ResetBtn2Click();
  void ChBankRGSelectionChange() { SETUPAUTOMIX2(); }
  // k = 1..8, the control's number in the bank.
  void ChRGSelectionChange(int k);
  void WeightSliderChange(int k);
  void WeightSliderExit(int k);
  void Enable2CheckGroupExit();
  void Lock2CheckGroupExit();

private:
  // The record of control k in the shown bank.
  size_t channel_of(int k) const;

  RadioGroup* ChBankRG;
  std::array<RadioGroup*, AMIX_BANK> ChRG{};
  std::array<Slider*, AMIX_BANK> WeightSlider{};
  CheckGroup* Enable2CheckGroup;
  CheckGroup* Lock2CheckGroup;
  QPushButton* GetAmixBtn2;
  QPushButton* SendAmixBtn2;
  QPushButton* ResetBtn2;
  QCheckBox* SendAllAMCheckbox2;

  QPointer<AmixSummaryPage> summary_;
  // The controls are being set by the program: their changes are no user edits.
  bool showing_ = false;
};

} // namespace cuebench
