#include "ads/NativeInterstitialAdController.h"

NativeInterstitialAdController* NativeInterstitialAdController::nativeInterstitialAdController = nullptr;

void NativeInterstitialAdController::Awake() {
    nativeInterstitialAdController = this;
}

void NativeInterstitialAdController::OnDestroy() {
    if (nativeInterstitialAdController == this) nativeInterstitialAdController = nullptr;
}
