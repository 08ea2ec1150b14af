#include "ManualWorker.h"

#include <QtTest>
#include <thread>

void ManualWorker::start(std::function<void()> work, std::function<void()> finished)
{
    Job job{std::move(work), std::move(finished)};
    if (!m_holding) {
        this->work(job);
        job.finished();
        return;
    }
    m_jobs.append(std::move(job));
}

void ManualWorker::work(Job &job)
{
    if (job.worked)
        return;
    std::thread thread(job.work);
    thread.join();
    job.worked = true;
    ++m_worksRun;
}

void ManualWorker::release()
{
    m_holding = false;
    runAll();
}

void ManualWorker::run(qsizetype index)
{
    QVERIFY2(index >= 0 && index < m_jobs.size(), "no job held at that index");
    Job job = m_jobs.takeAt(index);
    work(job);
    job.finished();
}

void ManualWorker::runAll()
{
    while (!m_jobs.isEmpty())
        run(0);
}

void ManualWorker::runWorkOnly(qsizetype index)
{
    QVERIFY2(index >= 0 && index < m_jobs.size(), "no job held at that index");
    work(m_jobs[index]);
}

void ManualWorker::deliver(qsizetype index)
{
    QVERIFY2(index >= 0 && index < m_jobs.size(), "no job held at that index");
    QVERIFY2(m_jobs.at(index).worked, "the job's work has not run");
    Job job = m_jobs.takeAt(index);
    job.finished();
}
