/*
 * Adds the shop, diploma and update screens to one canvas, passing each the same label registry.
 */
#include "scenes/Screens.h"

#include "scenes/DiplomaScreens.h"
#include "scenes/InterfaceLabels.h"
#include "scenes/ShopScreen.h"
#include "scenes/UpdateScreen.h"

void BuildScreens(engine::SceneObject& canvas, InterfaceLabels& labels) {
    BuildShopScreen(canvas, labels);
    BuildDiplomaScreens(canvas, labels);
    BuildUpdateScreen(canvas, labels);
}
