/*
 * Fetches the listed URLs and stores each successful body in the writable folder. setUrlList() or
 * addUrl() fills the list, and startDownload() sends the requests stamped with the current batch
 * number. Replies come back through fileDownloadCallback(), which writes the file and runs the
 * selector when the count of written files equals the list length. Making the singleton also sets
 * m_WriteDir, which the static writeFile() and readFile() put in front of the name.
 */
#include "platform/FileDownloader.h"

#include <algorithm>
#include <vector>

#include "engine/Files.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Scope.h"

std::string FileDownloader::m_WriteDir;
std::mutex FileDownloader::m_Mutex;

namespace {

// A name that would leave the file's folder or name the folder itself.
bool usableFileName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

}  // namespace

engine::ScopedInstance<FileDownloader>& FileDownloader::slot() {
    // Process scoped: it owns the engine's shared HTTP client.
    static engine::ScopedInstance<FileDownloader> s(
        engine::Scope::Process,
        [] {
            m_WriteDir = engine::Files::shared().writableFolder();
            return new FileDownloader();
        },
        [](FileDownloader* d) {
            // Shutting the shared client down first cancels the requests still in flight, which
            // hold the downloader; so the downloader goes here and never from inside a delivery.
            engine::Http::destroyShared();
            // The qualified call reaches the reference count; a plain release() would pick the
            // static one, which drops the slot.
            d->engine::Counted::release();
        });
    return s;
}

FileDownloader* FileDownloader::sharedFileDownloader() { return slot().get(); }

FileDownloader* FileDownloader::existing() { return slot().peek(); }

bool FileDownloader::release() {
    slot().drop();
    return true;
}

FileDownloader::~FileDownloader() {
    if (urls_) urls_->release();
    if (target_) target_->release();
}

void FileDownloader::setUrlList(engine::List* urls) {
    // Retaining the new list before releasing the old one keeps it alive when both are the same
    // object.
    if (urls) urls->retain();
    if (urls_) urls_->release();
    urls_ = urls;
    finished_ = 0;
    // Replies still under way carry the old number, so they no longer match and cannot raise the
    // fresh count.
    ++batch_;
}

void FileDownloader::addUrl(engine::Str* url) {
    if (!url) return;
    if (!urls_) {
        urls_ = new engine::List();
    }
    urls_->add(url);
}

void FileDownloader::setDownloadFinishedCallback(engine::Counted* target, Selector selector) {
    engine::log("+FileDownloader::setListener");
    // The old target is released last, when the fields already hold the new state. Anything its
    // destruction triggers sees a complete callback, and setting the same target again does not
    // destroy it.
    engine::Counted* old = target_;
    target_ = nullptr;
    selector_ = nullptr;
    if (target) {
        target->retain();
        target_ = target;
        selector_ = std::move(selector);
    }
    if (old) old->release();
    engine::log("-FileDownloader::setListener");
}

void FileDownloader::startDownload() {
    engine::log("+FileDownloader::startDownload()");
    // The lambda needs the number as it was at sending; batch_ read at delivery would match even
    // for a replaced list.
    const uint64_t batch = batch_;
    for (size_t i = 0; i < urlCount(); ++i) {
        engine::Str* url = urls_->atAs<engine::Str>(i);
        if (!url) continue;
        engine::log("%s", url->s.c_str());
        engine::HttpRequest* request = engine::HttpRequest::get(url->s);
        // The request keeps the downloader alive until its reply is delivered.
        request->onReply(this,
                         [this, batch](engine::HttpReply* reply) { fileDownloadCallback(nullptr, reply, batch); });
        engine::Http::shared().send(request);
    }
    engine::log("-FileDownloader::startDownload()");
}

std::string FileDownloader::fileNameFromUrl(const std::string& url) {
    engine::log("+FileDownloader::fileNameFromUrl");
    std::string name = url;
    // "pics/get?id=a.png" gives "a.png", while "pics/" gives an empty name, which writeFile()
    // refuses.
    const size_t at = url.find_last_of("/=");
    if (at != std::string::npos && at > 0) name = url.substr(at + 1);
    engine::log("-FileDownloader::fileNameFromUrl");
    return name;
}

std::string FileDownloader::filePathFromUrl(const std::string& url) {
    return engine::Files::shared().writableFolder() + fileNameFromUrl(url);
}

bool FileDownloader::writeFile(const std::string& name, const std::string& data) {
    if (!usableFileName(name)) {
        engine::log("FileDownloader: no file name to write");
        return false;
    }
    return engine::Files::writeAtomically(m_WriteDir + name, data.data(), data.size());
}

std::unique_ptr<uint8_t[]> FileDownloader::readFile(const std::string& name, unsigned long& size) {
    std::vector<uint8_t> data;
    if (!usableFileName(name) || !engine::Files::shared().readAll(m_WriteDir + name, data)) return nullptr;
    // An empty file still yields a buffer, with size 0, so null means failure only.
    std::unique_ptr<uint8_t[]> buffer(new uint8_t[data.size() ? data.size() : 1]);
    std::copy(data.begin(), data.end(), buffer.get());
    size = static_cast<unsigned long>(data.size());
    return buffer;
}

void FileDownloader::fileDownloadCallback(engine::Counted*, engine::HttpReply* response, uint64_t batch) {
    engine::log("+FileDownloader::fileDownloadCallback");
    if (!response) return;
    engine::log("response code: %ld", response->status());
    if (!response->succeeded()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->error().c_str());
        return;
    }
    const std::string data(response->body().begin(), response->body().end());
    const std::string name = fileNameFromUrl(response->request() ? response->request()->url() : std::string());
    engine::log("m_WriteDir: %s fname: %s", m_WriteDir.c_str(), name.c_str());

    bool written;
    {
        // The lock ends before the selector runs: std::mutex is not recursive, so a callback that
        // took it again on this thread would deadlock.
        std::lock_guard<std::mutex> lock(m_Mutex);
        written = writeFile(name, data);
        // With three URLs the count goes 1, 2, 3, and only the third written file meets the
        // completion test below.
        if (written && batch == batch_) ++finished_;
    }
    if (!written) {
        engine::warn("FileDownloader: %s could not be written", name.c_str());
    } else if (batch != batch_) {
        engine::log("FileDownloader: %s belongs to an earlier list; written, not counted", name.c_str());
    } else if (size_t(finished_) == urlCount() && target_) {
        // The callback may clear or replace itself, or start the next list.
        engine::Ref<engine::Counted> keep(target_);
        // Calling a copy keeps the function object alive while it runs, even if it overwrites
        // selector_ through setDownloadFinishedCallback(). The two references do the same for the
        // target and for this downloader.
        Selector selector = selector_;
        engine::Ref<engine::Counted> self(this);
        if (selector) selector(this);
    }
    engine::log("-FileDownloader::fileDownloadCallback Downloaded: %d Count: %d", finished_, int(urlCount()));
}
