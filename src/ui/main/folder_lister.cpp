/*
 * Each start makes a Job shared by the worker thread and this object. The job's stop flag is the
 * only state the worker reads, and comparing the job with m_current tells each queued call on the
 * window's thread whether its listing is still current. Batches and the final result come back as
 * queued calls.
 */
#include "ui/main/folder_lister.h"

#include <QMetaObject>
#include <QThread>

namespace tessaline::ui {

struct FolderLister::Job {
  std::atomic<bool> stop{false};
  RowsSink rows;
  DoneSink done;
};

FolderLister::FolderLister(FileSystemFactory makeFs, QObject* parent)
    : QObject(parent), m_makeFs(std::move(makeFs)) {}

FolderLister::~FolderLister() {
  // The current job is told to stop first, then every worker is waited for, so none is still
  // running after this object is gone.
  if (m_current) m_current->stop = true;
  for (QThread* thread : m_threads) {
    thread->wait();
    delete thread;
  }
}

void FolderLister::start(std::u16string folder, listing::ListFilters filters,
                         std::u16string folderType, RowsSink rows, DoneSink done,
                         platform::NameOrder order) {
  stop();
  auto job = std::make_shared<Job>();
  job->rows = std::move(rows);
  job->done = std::move(done);
  m_current = job;
  m_busy = true;
  // The file system is made here on the window's thread and afterwards used only by the worker.
  std::shared_ptr<platform::FileSystem> fs = m_makeFs();
  const std::size_t batchSize = m_batchSize;
  QThread* thread = QThread::create([this, job, fs, folder, filters, folderType, batchSize, order] {
    const listing::ListingResult result = listing::listFolder(
        *fs, folder, filters, folderType, job->stop,
        [this, job](std::vector<listing::FileRow>&& batch) {
          // The batch is moved into a shared_ptr so the queued call carries it without copying the
          // rows.
          auto shared = std::make_shared<std::vector<listing::FileRow>>(std::move(batch));
          QMetaObject::invokeMethod(
              this, [this, job, shared] { deliverRows(job, std::move(*shared)); },
              Qt::QueuedConnection);
        },
        listing::ListDetail::Full, batchSize, order);
    QMetaObject::invokeMethod(
        this, [this, job, result] { finish(job, result); }, Qt::QueuedConnection);
  });
  // Finished threads are kept until the next start, which deletes them.
  std::erase_if(m_threads, [](QThread* old) {
    if (!old->isFinished()) return false;
    old->wait();
    delete old;
    return true;
  });
  m_threads.push_back(thread);
  thread->start();
}

void FolderLister::stop() {
  if (!m_current) return;
  m_current->stop = true;
  m_current.reset();
  m_busy = false;
}

void FolderLister::deliverRows(const std::shared_ptr<Job>& job,
                               std::vector<listing::FileRow>&& rows) {
  // Rows from a listing that has been replaced or stopped are dropped.
  if (job != m_current || job->stop) return;
  job->rows(std::move(rows));
}

void FolderLister::finish(const std::shared_ptr<Job>& job, const listing::ListingResult& result) {
  if (job != m_current) return;
  // m_current is cleared before done runs, so done sees busy() as false and may start another
  // listing.
  m_current.reset();
  m_busy = false;
  job->done(result);
}

}  // namespace tessaline::ui
