#pragma once

// Whether the rewarded video of an ad network can be shown.
enum class RewardedVideoState { noVideoAvailable = 0, checkVideoAvailability = 1, videoAvailable = 2 };
