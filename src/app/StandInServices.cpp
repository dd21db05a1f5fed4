/*
 * Builds the login and the ad network from the host's settings, each with its address from
 * ContentAddresses. The addresses are read once, during construction, so they must be in place by
 * then.
 */
#include "app/StandInServices.h"

#include "app/DesktopSocialLogin.h"
#include "app/HouseAdNetwork.h"
#include "foundation/ContentAddresses.h"

StandInServices::StandInServices(engine::Engine& engine, const Settings& settings)
    : socialLogin_(std::make_unique<engine::DesktopSocialLogin>(
          engine, engine::DesktopSocialLogin::Options{.serviceAddress = ContentAddresses::Current().profiles,
                                                      .userId = settings.loginUserId,
                                                      .outcome = engine::DesktopSocialLogin::OutcomeNamed(
                                                          settings.loginOutcome)})),
      nativeAds_(std::make_unique<engine::HouseAdNetwork>(
          engine, engine::HouseAdNetwork::Options{.listUrl = ContentAddresses::Current().nativeAds,
                                                  .fillRate = settings.nativeAdFillRate,
                                                  .failFirstLoads = settings.nativeAdFailedLoads,
                                                  .seed = settings.seed})) {}

// Defined here because the header only declares the two classes, and unique_ptr needs the whole
// type to delete one.
StandInServices::~StandInServices() = default;  // the ads leave first, then the login
