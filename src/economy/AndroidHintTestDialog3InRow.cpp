#include "economy/AndroidHintTestDialog3InRow.h"

AndroidHintTestDialog3InRow* AndroidHintTestDialog3InRow::androidHintTestDialog3InRow = nullptr;

void AndroidHintTestDialog3InRow::Awake() { androidHintTestDialog3InRow = this; }

void AndroidHintTestDialog3InRow::OnDestroy() {
    if (androidHintTestDialog3InRow == this) androidHintTestDialog3InRow = nullptr;
}
