// Picks a reader by the file name and uploads its picture as one GL texture.
#include "gfx/texture.h"

#include "gfx/bmp_reader.h"
#include "gfx/jpg_reader.h"
#include "gfx/tga_reader.h"
#include "platform/gl_features.h"

#include <GL/gl.h>

#include <cstring>

namespace {

// The pixel format that matches the buffer's layout, or 0 when we have none. Grey JPEGs
// carry one or two channels: uploading those as RGB would read past the pixels.
GLenum FormatFor(int32_t components) {
    switch (components) {
    case 1: return GL_LUMINANCE;
    case 2: return GL_LUMINANCE_ALPHA;
    case 3: return GL_RGB;
    case 4: return GL_RGBA;
    default: return 0;
    }
}

}  // namespace

Image* ReadPicture(const char* path) {
    if (!path) return nullptr;
    if (std::strstr(path, ".jpg")) return LoadJPG(path);
    if (std::strstr(path, ".tga")) return LoadTGA(path);
    if (std::strstr(path, ".bmp")) return LoadBMP(path);
    return nullptr;
}

const char* RefusalText(const char* path) {
    if (!path) return nullptr;
    if (std::strstr(path, ".jpg")) return "Unable to load JPG File!: ";
    if (std::strstr(path, ".tga")) return "Unable to load TGA File!: ";
    if (std::strstr(path, ".bmp")) return "Unable to load BMP File!: ";
    return nullptr;
}

bool UploadTexture(unsigned int* texture, Image* image) {
    const bool bgra = image->bgra && image->components == 4;
    const GLenum format = bgra ? static_cast<GLenum>(GL_BGRA) : FormatFor(image->components);
    // Unsized, so that the driver may keep BGRA rows in their own order: llvmpipe then copies
    // them as they are, and draws rectangles of such textures on its fast path.
    const GLint internalFormat = bgra ? GL_RGBA : TextureInternalFormat(image->components);
    if (format == 0) {
        DestroyImage(image);
        return false;
    }

    glGenTextures(1, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, *texture);
    // Errors left by earlier calls would be taken for this upload's. Bounded, because a GL
    // without a current context may report an error on every call.
    for (int stale = 0; stale < 16 && glGetError() != GL_NO_ERROR; ++stale) {}
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, image->width, image->height, 0, format, GL_UNSIGNED_BYTE,
                 image->pixels);
    if (glGetError() != GL_NO_ERROR) {
        // Too large or out of memory: an empty texture name would draw as white.
        glDeleteTextures(1, texture);
        *texture = 0;
        DestroyImage(image);
        return false;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ClampWrapMode());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ClampWrapMode());

    DestroyImage(image);
    return true;
}

bool LoadTexture(unsigned int* texture, const char* path) {
    Image* image = ReadPicture(path);
    return image != nullptr && UploadTexture(texture, image);
}
