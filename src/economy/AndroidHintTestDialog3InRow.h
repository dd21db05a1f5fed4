#pragma once

#include "ui/AbstractDialog.h"

// Rewards three correct answers in a row.
class AndroidHintTestDialog3InRow : public AbstractDialog {
public:
    static AndroidHintTestDialog3InRow* androidHintTestDialog3InRow;

    void Awake() override;
    void OnDestroy() override;
};
