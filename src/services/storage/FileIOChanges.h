// Has every owner of a saved record read its file again, when the cloud save says that the files have
// changed.
//
//   FileIOChanges::instance().OnChange({*this, &RoomsBackend::ReloadModel});
#pragma once

#include <string_view>

#include "app/bus/Delegate.h"
#include "app/singletons/Singleton.h"

namespace rivetta {

class FileIOChanges : public SingletonInit<FileIOChanges> {
 public:
  using OnDataChangedDelegate = Delegate<>;

  static constexpr std::string_view conflictResolvedMessage = "MessageConflictResolved";

  Multicast<> onDataChanged;

  void Init() override;

  // Registering the same reload again only moves it to the end.
  void OnChange(const OnDataChangedDelegate& reload);
  void OnMessage(std::string_view message);
  // A reload that throws is logged and the rest still run, since an owner left with its old record would
  // write it over the new file.
  void ReloadModels() const;
};

}  // namespace rivetta
