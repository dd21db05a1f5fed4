/*
 * Keeps the permission as an integer in the store: 1 means granted, and a missing key or another
 * value means not granted.
 */
#include "shell/UserPermissions.h"

#include "foundation/PlayerPrefsKeys.h"
#include "platform/engine/Engine.h"
#include "platform/store/Store.h"

bool UserPermissions::is3gPermissionGranted() {
    return engine::Engine::Get().store().GetInt(PlayerPrefsKeys::USER_PERMISSION_3G_GRANTED, 0) == 1;
}

void UserPermissions::Set3gPermissionGranted() {
    engine::Engine::Get().store().SetInt(PlayerPrefsKeys::USER_PERMISSION_3G_GRANTED, 1);
}
