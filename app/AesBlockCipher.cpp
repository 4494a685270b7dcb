// AES-256 block encryption and decryption, one 16-byte block at a time.
#include "app/AesBlockCipher.h"

// libcrypto's plain block functions: the high-level cipher interface would
// first start libcrypto's provider machinery, which took more instructions
// than all the rest of reading the packages at start-up, for a cipher that
// is asked for one block at a time anyway.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/aes.h>
#include <openssl/crypto.h>

AesBlockCipher::AesBlockCipher() : key_(new aes_key_st()) {}

AesBlockCipher::~AesBlockCipher()
{
    // The expanded key does not outlive the cipher.
    OPENSSL_cleanse(key_, sizeof(*key_));
    delete key_;
}

int AesKeySetupEncrypt(AesBlockCipher *cipher, const unsigned char key[32])
{
    cipher->rounds_ = AES_set_encrypt_key(key, 256, cipher->key_) == 0 ? kAesRounds : 0;
    cipher->encrypting_ = true;
    return cipher->rounds_;
}

int AesKeySetupDecrypt(AesBlockCipher *cipher, const unsigned char key[32])
{
    cipher->rounds_ = AES_set_decrypt_key(key, 256, cipher->key_) == 0 ? kAesRounds : 0;
    cipher->encrypting_ = false;
    return cipher->rounds_;
}

bool AesEncryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16])
{
    if (cipher->rounds_ == 0 || !cipher->encrypting_)
        return false;
    AES_encrypt(in, out, cipher->key_);
    return true;
}

bool AesDecryptBlock(AesBlockCipher *cipher, const unsigned char in[16], unsigned char out[16])
{
    if (cipher->rounds_ == 0 || cipher->encrypting_)
        return false;
    AES_decrypt(in, out, cipher->key_);
    return true;
}
