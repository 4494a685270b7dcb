// AES-256 block encryption and decryption, one 16-byte block at a time.
#include "app/AesBlockCipher.h"

#include <openssl/evp.h>

namespace
{

// ECB without padding is the bare block cipher: every update of one block
// gives exactly one block back, and the chaining stays with the caller.
int SetUp(evp_cipher_ctx_st *context, const unsigned char key[32], bool encrypt)
{
    if (!context)
        return 0;
    if (EVP_CipherInit_ex(context, EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return 0;
    if (EVP_CIPHER_CTX_set_padding(context, 0) != 1)
        return 0;
    return kAesRounds;
}

bool RunBlock(evp_cipher_ctx_st *context, const unsigned char in[16], unsigned char out[16])
{
    int written = 0;
    return EVP_CipherUpdate(context, out, &written, in, 16) == 1 && written == 16;
}

} // namespace

AesBlockCipher::AesBlockCipher() : context_(EVP_CIPHER_CTX_new()) {}

AesBlockCipher::~AesBlockCipher()
{
    // Frees and wipes the expanded key.
    EVP_CIPHER_CTX_free(context_);
}

int AesKeySetupEncrypt(AesBlockCipher *cipher, const unsigned char key[32])
{
    cipher->rounds_ = SetUp(cipher->context_, key, true);
    cipher->encrypting_ = true;
    return cipher->rounds_;
}

int AesKeySetupDecrypt(AesBlockCipher *cipher, const unsigned char key[32])
{
    cipher->rounds_ = SetUp(cipher->context_, key, false);
    cipher->encrypting_ = false;
    return cipher->rounds_;
}

bool AesEncryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16])
{
    if (cipher->rounds_ == 0 || !cipher->encrypting_)
        return false;
    return RunBlock(cipher->context_, in, out);
}

bool AesDecryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16])
{
    if (cipher->rounds_ == 0 || cipher->encrypting_)
        return false;
    return RunBlock(cipher->context_, in, out);
}
