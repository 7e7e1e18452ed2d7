// The automix editor: one bank of eight channels.
#pragma once

#include "ui/pages/page.h"

namespace cuebench {

class AutoMixPage : public Page {
  Q_OBJECT

public:
  explicit AutoMixPage(QWidget* parent = nullptr);
};

} // namespace cuebench
