#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/finish_name.h"
#include "engine/item_result.h"
#include "engine/rename_job.h"
#include "platform/file_system.h"
#include "run/data_folder_guard.h"
#include "run/folder_batch.h"
#include "run/folder_move_watch.h"
#include "run/listed_order.h"
#include "run/path_list.h"
#include "run/preview_names.h"
#include "run/run_context.h"

namespace tessaline::run {

// One rename run or preview of a job: the walks that choose its items and
// the processing of each item.
class RunWalker {
 public:
  RunWalker(RunContext& context, const engine::RenameJob& job);

  // FolderWalk(TargetFolder) in DirectEdit, the list walk otherwise.
  void walk();

  // Undo pairs this run recorded.
  std::int64_t recordedPairs() const { return m_recorded; }
  // The run stopped early because of an error it told the user about: its
  // journal could not record, or its folder was moved away.
  bool stoppedByError() const { return m_stoppedByError; }

 private:
  // Walks (run_walks.cpp).
  void listWalk();
  void listWalkPaths();
  void listWalkChecked();
  void folderWalk(std::u16string_view folder);
  void walkSelectedFiles();
  void walkTargetFolderItself();
  bool takesEntry(const Batch& batch, std::u16string_view name, bool folder, bool hidden,
                  bool system, bool holdsDataFolder) const;
  bool readBatch(Batch& batch, bool holdsDataFolder) const;
  bool collectBatch(Batch& batch, bool holdsDataFolder) const;
  void sortBatch(Batch& batch) const;
  void startBatch(std::size_t items);
  void processBatch(const Batch& batch);
  bool plansListedOrder(const Batch& batch) const;
  std::size_t renameInNameOrder(const Batch& batch, bool concurrent, const ListedPlanner* planner);
  void renameInListedOrder(const Batch& batch, const ListedOrder& order, std::size_t first);
  void tellListedOutcomes(const Batch& batch, const ListedOrder& order,
                          const ListedOutcomes& outcomes);
  bool followListedPath(std::u16string& path) const;
  void processListedItem(std::u16string_view path, int row, ItemKind kind, bool holdsListedItems);
  void folderUnreadable(std::u16string_view folder);
  void tellUnreadableFolders();
  bool includeItem(std::u16string_view path, std::optional<platform::EntryInfo>& info) const;
  bool typeListed(std::u16string_view fileName) const;
  bool typeFilterApplies() const;
  void stepRow();
  // A rename the run made (in a preview: plans). Where the item holds later
  // items of a path list, they are looked for under its new path.
  void noteRename(std::u16string_view oldPath, std::u16string_view newPath);

  // Items (run_items.cpp).
  void processItem(std::u16string_view path, int row, ItemKind kind);
  bool applyName(std::u16string_view path, int row, const engine::ItemResult& result,
                 const engine::FinishResult* ready);
  bool applyPreview(std::u16string_view path, const engine::ItemResult& result,
                    const engine::FinishResult& finish);
  bool applyReal(std::u16string_view path, int row, std::u16string_view base,
                 std::u16string_view ext, const engine::FinishResult& first);
  platform::RenameStatus renameRecorded(std::u16string_view path, std::u16string_view newPath);
  void itemRenamed(std::u16string_view path, int row, const engine::FinishResult& finish);
  void itemFailed(std::u16string_view path, std::u16string_view newFileName);
  void itemUnchanged(std::u16string_view path);
  void itemRejected(std::u16string_view path);
  bool listsItemsAgain() const;
  void stopForJournal();
  void stopForMovedFolder();

  RunContext& m_context;
  const engine::RenameJob& m_job;
  platform::PathStyle m_style;
  std::u16string m_typeList;  // "," + TypeFilterList in ASCII lower case + ","
  std::int64_t m_recorded = 0;
  std::int64_t m_numbered = 0;                // renames that found their name taken and numbered it
  PreviewNames m_previewNames{m_context.fs};  // a preview's view of the names the run will find
  DataFolderGuard m_dataGuard;
  RenamedFolders m_renamedFolders;             // renames of listed folders holding listed items
  bool m_notesRenames = false;                 // the item in hand holds later listed items
  ListedOutcomes* m_listedOutcomes = nullptr;  // keeps what the host is told, for later
  std::vector<std::u16string> m_unreadable;    // folders too deep for the system to read
  FolderMoveWatch m_folderWatch{m_context.fs};
  bool m_stoppedByError = false;
};

}  // namespace tessaline::run
