/*
 * Keeps a node password as salt, round count and a 32-byte PBKDF2-HMAC-SHA256 hash, computed by
 * Derive. A text loaded as typed is held in mPending. The const readers and Matches call settle()
 * first, which turns the pending text into a hash with a fresh salt and the default round count.
 * The members are mutable so that this can happen behind const accessors.
 */
#include "XeNodePassword.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace {
constexpr int kHashSize = 32;
constexpr int kBlockSize = 64;   // SHA-256's block, for HMAC's key pads

// The system generator fills the buffer in 32-bit words, so kSaltSize must stay a multiple of 4
// (16 bytes is four words).
QByteArray randomSalt()
{
    QByteArray salt(XeNodePassword::kSaltSize, Qt::Uninitialized);
    QRandomGenerator::system()->generate(reinterpret_cast<quint32 *>(salt.data()),
                                         reinterpret_cast<quint32 *>(salt.data() + salt.size()));
    return salt;
}
} // namespace

void XeNodePassword::Set(const QString &plain, int iterations)
{
    Clear();
    if (plain.isEmpty())
        return;
    mSalt = randomSalt();
    // A round count outside the allowed bounds is clamped rather than rejected.
    mIterations = qBound(kMinIterations, iterations, kMaxIterations);
    mHash = Derive(plain, mSalt, mIterations);
}

void XeNodePassword::SetPlain(const QString &plain)
{
    Clear();
    mPending = plain;
}

void XeNodePassword::Clear()
{
    mSalt.clear();
    mHash.clear();
    mIterations = 0;
    mPending.clear();
}

void XeNodePassword::settle() const
{
    if (mPending.isEmpty())
        return;
    mSalt = randomSalt();
    mIterations = kDefaultIterations;
    mHash = Derive(mPending, mSalt, mIterations);
    mPending.clear();
}

QByteArray XeNodePassword::Salt() const
{
    settle();
    return mSalt;
}

QByteArray XeNodePassword::Hash() const
{
    settle();
    return mHash;
}

int XeNodePassword::Iterations() const
{
    settle();
    return mIterations;
}

bool XeNodePassword::Matches(const QString &typed) const
{
    // An empty password matches nothing, not even an empty text.
    if (isEmpty())
        return false;
    settle();
    const QByteArray candidate = Derive(typed, mSalt, mIterations);
    if (candidate.size() != mHash.size())
        return false;
    // Every byte is compared without stopping at the first difference, so the time taken does not
    // depend on where the hashes differ.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < candidate.size(); ++i)
        diff |= static_cast<unsigned char>(candidate[i] ^ mHash[i]);
    return diff == 0;
}

bool XeNodePassword::SetStored(const QByteArray &salt, int iterations, const QByteArray &hash)
{
    // Only a 32-byte hash fits SHA-256. Rejected values leave the old password untouched, because
    // Clear comes after the check.
    if (salt.isEmpty() || hash.size() != kHashSize || iterations < kMinIterations || iterations > kMaxIterations)
        return false;
    Clear();
    mSalt = salt;
    mIterations = iterations;
    mHash = hash;
    return true;
}

bool XeNodePassword::operator==(const XeNodePassword &other) const
{
    // A text waiting for its hash is compared as a text: hashing it here
    // would give it a salt of its own, and a copy would differ from it.
    if (IsPending() && other.IsPending())
        return mPending == other.mPending;
    if (IsPending())
        return !other.isEmpty() && other.Matches(mPending);
    if (other.IsPending())
        return !isEmpty() && Matches(other.mPending);
    return mSalt == other.mSalt && mHash == other.mHash && mIterations == other.mIterations;
}

QByteArray XeNodePassword::Derive(const QString &plain, const QByteArray &salt, int iterations)
{
    // PBKDF2 (RFC 8018) with one output block: SHA-256 gives the 32 bytes
    // kept. HMAC by hand over two hashers whose pads are fed once per round.
    QByteArray key = plain.toUtf8();
    // A key longer than one block is first hashed to 32 bytes, and any key is then padded with
    // zeros to the 64-byte block, as HMAC requires.
    if (key.size() > kBlockSize)
        key = QCryptographicHash::hash(key, QCryptographicHash::Sha256);
    key.resize(kBlockSize, '\0');
    QByteArray innerPad(kBlockSize, Qt::Uninitialized), outerPad(kBlockSize, Qt::Uninitialized);
    for (int i = 0; i < kBlockSize; ++i) {
        innerPad[i] = char(key[i] ^ 0x36);
        outerPad[i] = char(key[i] ^ 0x5c);
    }
    QCryptographicHash inner(QCryptographicHash::Sha256);
    QCryptographicHash outer(QCryptographicHash::Sha256);
    auto hmac = [&](QByteArrayView message) {
        inner.reset();
        inner.addData(innerPad);
        inner.addData(message);
        outer.reset();
        outer.addData(outerPad);
        outer.addData(inner.resultView());
        return outer.result();
    };
    // The first round hashes the salt followed by the block number 1 as four big-endian bytes.
    // Every later round hashes the previous output, and all outputs are XORed into t.
    QByteArray u = hmac(salt + QByteArray::fromHex("00000001"));
    QByteArray t = u;
    for (int i = 1; i < iterations; ++i) {
        u = hmac(u);
        for (qsizetype j = 0; j < t.size(); ++j)
            t[j] = char(t[j] ^ u[j]);
    }
    return t;
}
