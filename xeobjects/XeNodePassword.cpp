#include "XeNodePassword.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {
// Bounds of what a stored hash may claim: more would let a crafted file
// stall the reader on every password check.
constexpr int kMinIterations = 1;
constexpr int kMaxIterations = 1000000;
constexpr int kHashSize = 32;
}

void XeNodePassword::Set(const QString &plain, int iterations)
{
    if (plain.isEmpty()) {
        Clear();
        return;
    }
    QByteArray salt(kSaltSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    mSalt = salt;
    mIterations = qBound(kMinIterations, iterations, kMaxIterations);
    mHash = Derive(plain, mSalt, mIterations);
}

void XeNodePassword::Clear()
{
    mSalt.clear();
    mHash.clear();
    mIterations = 0;
}

bool XeNodePassword::Matches(const QString &typed) const
{
    if (isEmpty())
        return false;
    const QByteArray candidate = Derive(typed, mSalt, mIterations);
    if (candidate.size() != mHash.size())
        return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        diff |= static_cast<unsigned char>(candidate[i] ^ mHash[i]);
    return diff == 0;
}

bool XeNodePassword::SetStored(const QByteArray &salt, int iterations, const QByteArray &hash)
{
    if (salt.isEmpty() || hash.size() != kHashSize || iterations < kMinIterations || iterations > kMaxIterations)
        return false;
    mSalt = salt;
    mIterations = iterations;
    mHash = hash;
    return true;
}

QByteArray XeNodePassword::Derive(const QString &plain, const QByteArray &salt, int iterations)
{
    // PBKDF2 (RFC 8018) with one output block: SHA-256 gives the 32 bytes kept.
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, plain.toUtf8());
    mac.addData(salt);
    mac.addData(QByteArray::fromHex("00000001"));
    QByteArray u = mac.result();
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}
