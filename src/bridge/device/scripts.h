#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's side of the bridge; the PluginManager owns one of each. They act on the phones. Elsewhere they do nothing
// and answer false, 0 or "".
namespace tavi {

class AdsManagerScript {
 public:
  void SetGameObjectName(const std::string& gameObjectName) const;
  void EngineIsReady() const {}

  /// Ids separated by commas.
  std::string GetAdId(int adType) const;
  std::string GetMetaString(const std::string& key) const;
  std::string getTestDeviceId() const;
  bool getDebugMode() const;

  /// These two reach the AdsManager that the GlobalManager knows, on every platform but the editor.
  bool ShowAd(int adType) const;
  bool ShowInterstitialWithLoading() const;
};

class RuntimePermissionScript {
 public:
  /// One apart from the PluginManager's.
  static const RuntimePermissionScript& getInstance();

  void setGameObjectName(const std::string& name) const;
  void requestRuntimePermissions(int requestCode, std::int64_t permission) const;
};

class InternalSDKManagerScript {
 public:
  void setGameObjectNameForInternal(const std::string& gameObjectName) const;
  void endSession() const;

  void makeToast(const std::string& message) const;
  void popAlertDialog(const std::string& message) const;
  void showMoreGames() const;
  void doNewsBlast() const;
  void rateUs() const;

  bool checkNetworkAvailable() const;
  bool isTablet() const;
  float densityScale() const;
  int listAssetFiles(const std::string& path) const;

  std::string getSDCardPath() const;
  void refreshDCIM(const std::string& sFileDir) const;
  void saveToAlbum(std::string_view imageBytes, const std::string& dir) const;

  void sendEmail(const std::string& subject, const std::string& body) const;
  void sendEmailAndFilePic(const std::string& subject, const std::string& message, const std::string& fileName) const;
};

/// The results come back as the PluginManager's share and save events.
class ShareControllerScript {
 public:
  void SetGameObjectNameForShare(const std::string& gameObjectName);

  void ShareToEmail(const std::string& subject, const std::string& message, const std::string& imagePath) const;
  // The device side lets the player choose the app.
  void ShareToAll(const std::string& message, const std::string& imagePath) const;
  void ShareToFacebook(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }
  void ShareToTwitter(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }
  void ShareToInstagram(const std::string& message, const std::string& imagePath) const {
    ShareToAll(message, imagePath);
  }

  /// Saves into the album named `path` and returns the file. The save event is raised inside the call.
  std::optional<std::string> SaveImage(const std::string& path, std::string_view imageBytes) const;

 private:
  std::string _gameObjectName;
};

class RateToolScript {
 public:
  void SetGameObjectNameForRT(const std::string& gameObjectName) const;
  bool HasRated() const;
  void RateForID(const std::string& id, const std::string& alterMessage) const;
  void OpenUrl(const std::string& url) const;
};

class NewsBlastScript {
 public:
  void SetGameObjectNameForNB(const std::string& gameObjectName) const;
  void StartNews(bool isDebugMode) const;
  void CancelShowNewsBlast() const;
};

class AnalyticsSDKScript {
 public:
  void StartSession(int types) const;
  void StartAllSessions() const;
  void EndSession() const;
  void SendEvent(const std::string& action, const std::string& label) const;
  void SendEvent(const std::string& category, const std::string& action, const std::string& label,
                 std::int64_t value) const;
  /// Screens are not reported.
  void SendScreenEvent(const std::string& /*screenName*/) const {}
};

class MoreGameManagerScript {
 public:
  void setGameObjectNameForMGM(const std::string& gameObjectName) const;
  void refresh() const;
  void show(int animation) const;
  std::vector<std::string> getIconsPath() const;
  std::string getButtonImagePath() const;
  std::string getDefaultAppIconPath() const;
  std::string getFirstAppIconPath() const;
  std::string getSmallButtonImagePath() const;
};

}  // namespace tavi
