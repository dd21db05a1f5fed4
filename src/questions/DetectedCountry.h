#pragma once

// The countries whose players get their own share targets.
enum class DetectedCountry {
    COUNTRY_CODE_NOT_FOUND = 0,
    RUSSIA = 1,
    KOREA = 2,
    JAPAN = 3,
};
