/*
 * Turns typed C++ calls into calls by name on the device side's objects. Each adapter except the
 * more-games one has a private Call, which fetches its object from AndroidHelper and passes the
 * arguments on with their types unchanged. The adapters keep no data of their own. Answers that
 * depend on the player don't come back as return values but later, as messages to the node whose
 * name was set, so the name must be set before such a request.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bridge/device/android_helper.h"
#include "engine/graphics/texture.h"

// The adapters know the device side's method names. They call it whatever the platform, and pass its errors on.
namespace tavi {

// Ids and settings come from the device side, while the calls that would show or place an ad are
// answered here with fixed values.
class ZelvoAdsBridgeAdapter : public SoleInstance<ZelvoAdsBridgeAdapter> {
 public:
  void setGameObjName(const std::string& name) const { Call(_methodSetGameObjName, name); }
  // Takes a request code, which need not be an ad type: the desktop also keeps a list of video ids
  // under a code of its own. There, an unknown code gives an empty string.
  std::string getAdid(int adType) const { return Call<std::string>(_methodGetAdId, adType); }
  std::string getMetaString(const std::string& key) const { return Call<std::string>(_methodGetMetaString, key); }
  std::string getTestDeviceID() const { return Call<std::string>(_methodGetTestDeviceId); }

  // Ads are the AdsManager's business, not the device side's.
  bool showAd(int /*adType*/) const { return false; }
  // Has no effect; an ad on display stays as it is.
  void removeAd(int /*adType*/) const {}
  void setPosition(int /*adType*/, int /*bannerPosition*/) const {}
  // The size is zero whatever the type, so it can't be used to make room for a banner.
  Vec2 getBannerSize(int /*adType*/) const { return {0, 0}; }

 private:
  // These must match the device side's spelling letter for letter, as a wrong name shows up as a
  // DeviceError at the call and not when compiling.
  static constexpr std::string_view _methodSetGameObjName = "setGameObjName", _methodGetAdId = "getAdid",
                                    _methodGetTestDeviceId = "getTestDeviceid", _methodGetMetaString = "getMetaString";

  // The default, std::monostate, is for methods that return nothing. Arguments are taken by value,
  // so a const std::string& is passed as std::string and an int stays an int; the desktop's tables
  // match on exactly these types.
  template <class Result = std::monostate>
  static Result Call(std::string_view method, auto... arguments) {
    return AndroidHelper::getAdsManagerAndroidObject()->Call<Result>(method, arguments...);
  }
};

class ZelvoPermissionAdapter : public SoleInstance<ZelvoPermissionAdapter> {
 public:
  // On the desktop this sets the same receiver as the other adapters do, so the last call decides.
  void setGameObjectName(const std::string& name) const { Call(_methodSetGameObjectName, name); }
  // Returns before the player has decided. The desktop answers each request with
  // onPermissionGranted or onPermissionDenied. The permission must stay a 64-bit integer, or the
  // method would not be found there.
  void requestRuntimePermissions(int requestCode, std::int64_t permission) const {
    Call(_methodRequestRuntimePermission, requestCode, permission);
  }

 private:
  static constexpr std::string_view _methodSetGameObjectName = "setGameObjectName",
                                    _methodRequestRuntimePermission = "requestRuntimePermissions";

  static void Call(std::string_view method, auto... arguments) {
    AndroidHelper::getPermissionManagerAndroidObject()->Call(method, arguments...);
  }
};

// Covers the rest of the device: dialogs, mail, storage and facts about the phone. Most methods
// here only forward, but the names on the two sides differ in places, so look up the constant
// before searching for a method.
class ZelvoInternalAdapter : public SoleInstance<ZelvoInternalAdapter> {
 public:
  void setGameObjName(const std::string& name) const { Call(_methodSetGameObjName, name); }
  void endSession() const { Call(_methodEndSession); }

  void makeToast(const std::string& message) const { Call(_methodMakeToast, message); }
  void popAlertDialog(const std::string& message) const { Call(_methodPopAlertDialog, message); }
  // Sends no message back on the desktop, whichever way the page is closed.
  void showMoreGames() const { Call(_methodShowMoreGames); }
  // The desktop answers with NBViewDidShow, then with viewDidClickOK or NBViewDidClickCancel.
  void doNewsBlast() const { Call(_methodDoNewsBlast); }
  // Does nothing, so a news page that is already open waits for the player.
  void cancelShowNewsBlast() const {}
  // Whether the player rated is not part of the closing message; ask isRated once that has
  // arrived.
  void rateUs() const { Call(_methodRateUs); }
  // Without an open store page the desktop ignores this.
  void dissmissRateUs() const { Call(_methodDissmissRateUs); }
  bool isRated() const { return Call<bool>(_methodIsRated); }

  // The desktop reports no network, so this is false there.
  bool checkNetworkAvailable() const { return Call<bool>(_methodCheckNetworkAvailable); }
  bool isTablet() const { return Call<bool>(_methodIsTablet); }
  float densityScale() const { return Call<float>(_methodDensityScale); }
  // Returns the number of files, not their names; on the desktop a missing folder counts as 0.
  int listAssetFiles(const std::string& path) const { return Call<int>(_methodListAssetFiles, path); }

  void openUrl(const std::string& url) const { Call(_methodOpenWithUrl, url); }
  // Gives the game no sign of failure; the desktop shows the player a toast instead.
  void sendEmail(const std::string& subject, const std::string& message) const {
    Call(_methodSendEmail, subject, message);
  }
  // Unlike sendEmail, this is answered: the desktop sends OnShareSuccessed or OnShareFailed.
  void sendEmailAndFilePic(const std::string& subject, const std::string& message,
                           const std::string& imageFilePath) const {
    Call(_methodSendEmailAndPic, subject, message, imageFilePath);
  }

  /// Nothing when the device has no storage.
  std::optional<std::string> getSdcardPath() const;
  // saveImageToAlbum already calls this for the files it writes.
  void refreshDCIM(const std::string& filePath) const { Call(_methodRefreshDCIM, filePath); }
  /// Writes the bytes into the album `dir`, named after this second, and returns the file's path. Without bytes or
  /// storage, or on a file error, it returns nothing and leaves no file.
  std::optional<std::string> saveImageToAlbum(const std::string& dir, std::string_view data) const;
  /// The whole screen.
  TexturePtr getTexture() const;

 private:
  // The device side's name is longer here than the one the ads and analytics objects use, so the
  // constants can't be shared.
  static constexpr std::string_view _methodSetGameObjName = "setGameObjectName";
  static constexpr std::string_view _methodEndSession = "endSession";
  static constexpr std::string_view _methodMakeToast = "makeToast";
  static constexpr std::string_view _methodPopAlertDialog = "popAlertDialog";
  static constexpr std::string_view _methodShowMoreGames = "showMoreGame";
  static constexpr std::string_view _methodDoNewsBlast = "doNewsBlast";
  static constexpr std::string_view _methodRateUs = "rateUs";
  static constexpr std::string_view _methodDissmissRateUs = "dissmissRateUs";
  static constexpr std::string_view _methodIsRated = "isRate";
  static constexpr std::string_view _methodCheckNetworkAvailable = "checkNetworkAvailable";
  static constexpr std::string_view _methodIsTablet = "isTablet";
  static constexpr std::string_view _methodDensityScale = "densityScale";
  static constexpr std::string_view _methodListAssetFiles = "listAssetFiles";
  static constexpr std::string_view _methodOpenWithUrl = "openUrl";
  static constexpr std::string_view _methodSendEmail = "sendMailByIntent";
  static constexpr std::string_view _methodSendEmailAndPic = "sendEmailAndFilePic";
  // Used by getSdcardPath, which calls Invoke itself to allow for an empty result.
  static constexpr std::string_view _methodGetSdPath = "getSdCardPath";
  static constexpr std::string_view _methodRefreshDCIM = "refreshDCIM";

  template <class Result = std::monostate>
  static Result Call(std::string_view method, auto... arguments) {
    return AndroidHelper::getInternalAndroidObject()->Call<Result>(method, arguments...);
  }
};

// Each call is passed on at once; nothing is collected here. On the desktop they end up as lines
// in the log.
class ZelvoAnalyticsAdapter : public SoleInstance<ZelvoAnalyticsAdapter> {
 public:
  void setGameObjName(const std::string& name) const { Call(_methodSetGameObjName, name); }
  void startSession(int type) const { Call(_methodStartSession, type); }
  void startAllSession() const { Call(_methodStartAllSession); }
  void endSession() const { Call(_methodEndSession); }
  void sendEvent(const std::string& action, const std::string& label) const { Call(_methodSendEvent, action, label); }
  // Shares its device name with the shorter form, and the arguments pick the overload. The
  // declared type turns a plain int into the 64-bit value that the desktop's table expects.
  void sendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value) const {
    Call(_methodSendEvent, category, action, label, value);
  }
  void sendScreen(const std::string& screenName) const { Call(_methodSendScreen, screenName); }

 private:
  static constexpr std::string_view _methodSetGameObjName = "setGameObjName", _methodStartSession = "startSession",
                                    _methodStartAllSession = "startAllSessions", _methodEndSession = "endSession",
                                    _methodSendEvent = "sendEvent", _methodSendScreen = "sendScreenEvent";

  // Has no result type, unlike the Call of the ads adapter, since no method here returns a value.
  static void Call(std::string_view method, auto... arguments) {
    AndroidHelper::getAnalyticsManagerAndroidObject()->Call(method, arguments...);
  }
};

/// No device side has a more-games manager, so this does nothing and knows no pictures.
class ZelvoMoreGamesAdapter : public SoleInstance<ZelvoMoreGamesAdapter> {
 public:
  void setGameObjectNameForMGM(const std::string& /*gameObjectName*/) const {}
  void refresh() const {}
  void show(int /*animation*/) const {}
  // An empty list, so callers must not count on a first icon; the single paths below are empty
  // too.
  std::vector<std::string> getIconsPath() const { return {}; }
  std::string getButtonImagePath() const { return {}; }
  std::string getDefaultAppIconPath() const { return {}; }
  std::string getFirstAppIconPath() const { return {}; }
  std::string getSmallButtonImagePath() const { return {}; }
};

}  // namespace tavi
