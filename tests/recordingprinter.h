/*
 * A Printer that records instead of printing. begin opens a Job under the title last set. Each
 * nextPage closes the page before it and hands out the one RecordingSurface again. finish stores
 * the last page and marks the job ended, and abort drops the open job with whatever was drawn on
 * it. nextPage before begin throws, and so does a second begin.
 */
#pragma once

#include "hekiraerror.h"
#include "printer.h"
#include "recordingsurface.h"

#include <QByteArrayList>
#include <QList>

// A printer that keeps what each job drew, as trace lines per page.
class RecordingPrinter : public Printer {
public:
    struct Job {
        QString title;
        QList<QByteArrayList> pages;
        bool ended = false;
    };

    int width = 640;
    int height = 882;
    // When false, setPortrait throws HekiraError, standing for a missing default printer.
    bool installed = true;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QList<Job> jobs;

    void setPortrait() override
    {
        if (!installed) {
            throw HekiraError(QStringLiteral("デフォルト プリンタが存在しません"));
        }
    }
    void setPaper(QPageSize::PageSizeId id) override { paper = id; }
    void setJobTitle(const QString &title) override { m_title = title; }
    void begin() override
    {
        if (m_open) {
            throw HekiraError(QStringLiteral("現在印刷中です"));
        }
        m_open = true;
        jobs.append({m_title, {}, false});
    }
    QSize pageSize() const override { return QSize(width, height); }
    DrawingSurface &nextPage() override
    {
        if (!m_open) {
            throw HekiraError(QStringLiteral("印刷を開始していません"));
        }
        if (m_drawing) {
            finishPage();
        }
        m_drawing = true;
        return m_canvas;
    }
    void finish() override
    {
        finishPage();
        jobs.last().ended = true;
        m_open = false;
    }
    void abort() override
    {
        if (!m_open) {
            return;
        }
        // Empties the canvas so the next job's first page does not start with the aborted job's
        // calls.
        m_canvas.takeLines();
        jobs.removeLast();
        m_open = false;
        m_drawing = false;
    }

    bool jobOpen() const { return m_open; }

private:
    void finishPage()
    {
        jobs.last().pages.append(m_canvas.takeLines());
        m_drawing = false;
    }

    RecordingSurface m_canvas;
    QString m_title;
    bool m_open = false;
    bool m_drawing = false;
};
