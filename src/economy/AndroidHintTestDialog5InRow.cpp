#include "economy/AndroidHintTestDialog5InRow.h"

AndroidHintTestDialog5InRow* AndroidHintTestDialog5InRow::androidHintTestDialog5InRow = nullptr;

void AndroidHintTestDialog5InRow::Awake() { androidHintTestDialog5InRow = this; }

void AndroidHintTestDialog5InRow::OnDestroy() {
    if (androidHintTestDialog5InRow == this) androidHintTestDialog5InRow = nullptr;
}
