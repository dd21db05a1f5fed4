#include "economy/ShopScreenController.h"

ShopScreenController* ShopScreenController::shopScreenController = nullptr;

void ShopScreenController::Awake() { shopScreenController = this; }

void ShopScreenController::OnDestroy() {
    if (shopScreenController == this) shopScreenController = nullptr;
}
