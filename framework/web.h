#pragma once
#include <QStringList>

namespace fw {

// Opens a web address in the user's default browser.
class WebService {
public:
    virtual ~WebService() = default;
    virtual void ShowURL(const QString& url) = 0;
};

void ShowURL(const QString& url);

// Replaces the service; returns the one it replaced (nullptr when that was
// the real one). nullptr restores the real one.
WebService* SetWebService(WebService* service);

// Records every address instead of opening it.
class RecordingWeb : public WebService {
public:
    void ShowURL(const QString& url) override { urls_ << url; }
    const QStringList& Urls() const { return urls_; }

private:
    QStringList urls_;
};

} // namespace fw
