#pragma once

// The player's permission to download over mobile data.
class UserPermissions {
public:
    static bool is3gPermissionGranted();
    // Stored without a save of its own.
    static void Set3gPermissionGranted();
};
