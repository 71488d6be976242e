#pragma once

#include <QObject>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "listing/folder_listing.h"
#include "platform/file_system.h"

class QThread;

namespace tessaline::ui {

// Lists a folder on a worker thread and hands the rows to the window's
// thread in batches, so a folder of many entries never holds up the window.
// Only the latest listing delivers: starting another or stopping sets the
// stop flag of the one before, whose remaining rows are dropped.
class FolderLister : public QObject {
  Q_OBJECT

 public:
  using FileSystemFactory = std::function<std::unique_ptr<platform::FileSystem>()>;
  using RowsSink = std::function<void(std::vector<listing::FileRow>&&)>;
  using DoneSink = std::function<void(const listing::ListingResult&)>;

  // Each listing reads through a file system of its own, made by makeFs.
  FolderLister(FileSystemFactory makeFs, QObject* parent = nullptr);
  ~FolderLister() override;

  void setBatchSize(std::size_t batchSize) { m_batchSize = batchSize; }

  // rows and done are called on this object's thread. order's collator is
  // used on the worker thread.
  void start(std::u16string folder, listing::ListFilters filters, std::u16string folderType,
             RowsSink rows, DoneSink done, platform::NameOrder order = {});
  void stop();
  bool busy() const { return m_busy; }

 private:
  struct Job;
  void deliverRows(const std::shared_ptr<Job>& job, std::vector<listing::FileRow>&& rows);
  void finish(const std::shared_ptr<Job>& job, const listing::ListingResult& result);

  FileSystemFactory m_makeFs;
  std::size_t m_batchSize = 2048;
  std::shared_ptr<Job> m_current;
  std::vector<QThread*> m_threads;
  bool m_busy = false;
};

}  // namespace tessaline::ui
