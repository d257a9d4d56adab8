/*
 * Drives one QSerialPort that lives only on a private reader thread. Port calls and signal
 * handling all run there, through a ThreadInbox moved to that thread. Callers on other threads
 * reach the port in two ways: by blocking in runOnReader() (open, close, destruction), or by
 * queueing bytes in m_out and posting a writeNow(). Settings and the last error are guarded by
 * m_mutex. The open and lost flags are atomics, read without a lock. Received bytes go to the
 * single registered callback under m_callbackMutex.
 */
#include "platform/streams/SerialStream.h"

#include "platform/streams/ThreadInbox.h"

#include <QSerialPort>
#include <QThread>

namespace streams {

namespace {

// Any Parity not listed, as well as None, falls out of the switch to NoParity; the StopBits and
// FlowControl mappings below default the same way.
QSerialPort::Parity toQt(Parity p)
{
    switch (p) {
    case Parity::Even:
        return QSerialPort::EvenParity;
    case Parity::Odd:
        return QSerialPort::OddParity;
    case Parity::Space:
        return QSerialPort::SpaceParity;
    case Parity::Mark:
        return QSerialPort::MarkParity;
    case Parity::None:
        break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits s)
{
    switch (s) {
    case StopBits::OneAndHalf:
        return QSerialPort::OneAndHalfStop;
    case StopBits::Two:
        return QSerialPort::TwoStop;
    case StopBits::One:
        break;
    }
    return QSerialPort::OneStop;
}

QSerialPort::FlowControl toQt(FlowControl f)
{
    switch (f) {
    case FlowControl::Hardware:
        return QSerialPort::HardwareControl;
    case FlowControl::Software:
        return QSerialPort::SoftwareControl;
    case FlowControl::None:
        break;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace

SerialStream::SerialStream() : m_thread(std::make_unique<QThread>())
{
    m_thread->setObjectName(QStringLiteral("serial reader"));
    // The inbox has no parent because it must move to another thread. The destructor deletes it
    // only after the thread has stopped.
    m_context = new ThreadInbox; // deleted once the reader thread has ended
    m_context->moveToThread(m_thread.get());
    m_thread->start();
}

SerialStream::~SerialStream()
{
    // Blocks until the port is deleted on its own thread. Only then is the thread stopped and the
    // inbox deleted, so no object is destroyed while its thread still runs events.
    runOnReader([this] {
        delete m_port; // its notifiers belong to the reader thread
        m_port = nullptr;
    });
    m_thread->quit();
    m_thread->wait();
    delete m_context;
}

void SerialStream::runOnReader(const std::function<void()>& fn)
{
    m_context->run(fn);
}

PortSettings SerialStream::settings() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_settings;
}

void SerialStream::setSettings(const PortSettings& settings)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings = settings;
}

void SerialStream::setPortName(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings.path = name;
}

void SerialStream::setBaudRate(int baud)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_settings.baudRate = baud;
}

std::string SerialStream::lastError() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lastError;
}

int SerialStream::open()
{
    // Settings are copied before entering the reader thread. The lambda therefore never holds
    // m_mutex, which onPortError takes on that thread.
    const PortSettings s = settings();
    int status = kStatusFailed;
    std::string error;
    // status and error are captured by reference; that is valid because runOnReader waits until
    // the lambda has run.
    runOnReader([&] {
        if (!m_port) {
            // Created once, on the first open, and parented to the inbox so it lives on the reader
            // thread. Its signals are connected with the inbox as context, so the handlers run
            // there too.
            m_port = new QSerialPort(m_context);
            QObject::connect(m_port, &QSerialPort::readyRead, m_context, [this] {
                const QByteArray bytes = m_port->readAll();
                if (!bytes.isEmpty())
                    deliver(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            });
            QObject::connect(m_port, &QSerialPort::errorOccurred, m_context,
                             [this](QSerialPort::SerialPortError e) { onPortError(e); });
        }
        if (m_port->isOpen())
            m_port->close();
        m_open = false;
        // Bytes queued for the previous session are discarded, so they are never sent on the
        // reopened port.
        dropPending();
        m_port->setPortName(QString::fromStdString(s.path));
        if (s.path.empty() || !m_port->open(QIODevice::ReadWrite)) {
            error = s.path.empty() ? std::string("no port chosen")
                                   : m_port->errorString().toStdString();
            return;
        }
        // s.dataBits is cast straight to QSerialPort::DataBits, whose values are the bit counts 5
        // to 8. The && chain stops at the first setter that fails.
        const bool set = m_port->setBaudRate(s.baudRate) &&
                         m_port->setDataBits(static_cast<QSerialPort::DataBits>(s.dataBits)) &&
                         m_port->setParity(toQt(s.parity)) &&
                         m_port->setStopBits(toQt(s.stopBits)) &&
                         m_port->setFlowControl(toQt(s.flow));
        if (!set) {
            error = m_port->errorString().toStdString();
            m_port->close();
            return;
        }
        // Clears any error left from the earlier session before the port is marked open.
        m_port->clearError();
        m_open = true;
        m_lost = false;
        status = kStatusOk;
    });
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lastError = error;
    return status;
}

void SerialStream::close()
{
    runOnReader([this] {
        if (m_port && m_port->isOpen()) {
            writeNow({}); // what was queued before close goes out first (the reset frame)
            m_port->flush();
            m_port->close();
        }
        // Set even when the port was already closed, so that write() refuses from now on.
        m_open = false;
        dropPending();
    });
}

void SerialStream::dropPending()
{
    std::lock_guard<std::mutex> lock(m_outMutex);
    m_out.clear();
}

int SerialStream::write(std::string_view bytes)
{
    if (!m_open)
        return kStatusFailed;
    // On the reader thread the bytes are written at once. writeNow sends anything queued first, so
    // order is kept.
    if (QThread::currentThread() == m_thread.get())
        return writeNow(bytes);
    // Never waits for the reader thread: it may itself be waiting to write (a frame sent from
    // the receive callback) while this caller holds the link's write lock.
    {
        std::lock_guard<std::mutex> lock(m_outMutex);
        m_out.append(bytes);
    }
    // One post per write, yet each writeNow takes the whole queue. For example, after three quick
    // writes the first posted call sends all bytes; the next two find m_out empty and return
    // kStatusOk.
    m_context->post([this] { writeNow({}); });
    return kStatusOk;
}

int SerialStream::writeNow(std::string_view bytes)
{
    std::string pending;
    {
        std::lock_guard<std::mutex> lock(m_outMutex);
        // The queue is taken under the lock, but the port write happens outside it, so other
        // threads can keep queueing meanwhile.
        pending.swap(m_out);
    }
    pending.append(bytes);
    if (pending.empty())
        return kStatusOk;
    if (!m_port || !m_port->isOpen())
        return kStatusFailed;
    const qint64 n = m_port->write(pending.data(), static_cast<qint64>(pending.size()));
    // Success means QSerialPort accepted every byte into its buffer, not that they have left the
    // wire.
    return n == static_cast<qint64>(pending.size()) ? kStatusOk : kStatusFailed;
}

void SerialStream::onPortError(int error)
{
    // Besides these two, any error other than the three below is also ignored.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    // A port that vanished or failed a read or write is closed, so isOpen() tells the truth
    // and a later open() can bring it back.
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lastError = m_port->errorString().toStdString();
        }
        // Cleared at once so that write() from other threads refuses before the deferred close has
        // run.
        m_open = false;
        m_lost = true;
        // Closing inside the error signal is safe once control is back in the event loop.
        m_context->post([this] {
            if (m_port && m_port->isOpen())
                m_port->close();
        });
    }
}

void SerialStream::deliver(const char* data, std::size_t count)
{
    // The lock is held for the whole callback, so unregisterCallback, which takes the same lock,
    // returns only after a running delivery ends.
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (m_callback)
        m_callback(kEventDataReceived, data, count);
}

int SerialStream::registerCallback(StreamCallback callback, int& cookie)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    m_callback = std::move(callback);
    // Each registration gets a new cookie. For example, the first registration gets 1 and a
    // replacing one gets 2; after that, unregisterCallback(1) leaves the second callback in place.
    cookie = ++m_cookie;
    return kStatusOk;
}

void SerialStream::unregisterCallback(int cookie)
{
    std::lock_guard<std::mutex> lock(m_callbackMutex);
    if (cookie == m_cookie)
        m_callback = nullptr;
}

std::string SerialStream::saveState() const
{
    return encodePortSettings(settings());
}

int SerialStream::loadState(std::string_view state)
{
    const std::optional<PortSettings> s = decodePortSettings(state);
    // On a decode failure the current settings stay untouched; decoded settings take effect at the
    // next open().
    if (!s)
        return kStatusFailed;
    setSettings(*s);
    return kStatusOk;
}

} // namespace streams
