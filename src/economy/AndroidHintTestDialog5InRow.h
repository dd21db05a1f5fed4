#pragma once

#include "ui/AbstractDialog.h"

// Rewards five correct answers in a row.
class AndroidHintTestDialog5InRow : public AbstractDialog {
public:
    static AndroidHintTestDialog5InRow* androidHintTestDialog5InRow;

    void Awake() override;
    void OnDestroy() override;
};
