// Runs the GL tests inside one real GLUT window, so every test has a current GL context.
#include "gl_test.h"

#include <GL/freeglut.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace gltest {

void ResetState() {
    glViewport(0, 0, 800, 600);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 800, 0, 600, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glColor4f(1, 1, 1, 1);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

Rgb ReadPixel(int x, int y) {
    unsigned char rgb[3] = {0, 0, 0};
    glFinish();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
    return {rgb[0], rgb[1], rgb[2]};
}

std::vector<unsigned char> ReadRegion(int x, int y, int w, int h) {
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * h * 3);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, w, h, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
    return rgb;
}

int ChangedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    int changed = 0;
    for (size_t i = 0; i < a.size(); i += 3) {
        bool differs = false;
        for (size_t k = 0; k < 3; ++k) differs = differs || std::abs(a[i + k] - b[i + k]) > 3;
        changed += differs;
    }
    return changed;
}

void SaveScreenshot(const char* folderVariable, const std::string& name) {
    const char* folder = std::getenv(folderVariable);
    if (!folder) return;
    const std::string command = "import -window root '" + std::string(folder) + "/" + name + ".png'";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "screenshot failed: %s\n", command.c_str());
}

void ExpectProbes(const std::vector<Probe>& probes, int tolerance, Rgb (*read)(int, int)) {
    static const char* const kChannels[3] = {"red", "green", "blue"};
    for (const Probe& p : probes) {
        const Rgb rgb = read(p.x, p.y);
        for (int c = 0; c < 3; ++c) {
            EXPECT_NEAR(rgb[c], p.colour[c], tolerance) << kChannels[c] << " at (" << p.x << ", " << p.y << ")";
        }
    }
}

unsigned int MakeTexture(int w, int h, const unsigned char* rgba) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // Nearest sampling keeps test pictures crisp, so a pixel read names its texel exactly.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    return name;
}

unsigned int SolidTexture(Rgb colour) {
    std::vector<unsigned char> rgba(8 * 8 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = static_cast<unsigned char>(colour[0]);
        rgba[i + 1] = static_cast<unsigned char>(colour[1]);
        rgba[i + 2] = static_cast<unsigned char>(colour[2]);
        rgba[i + 3] = 255;
    }
    return MakeTexture(8, 8, rgba.data());
}

}  // namespace gltest

int main(int argc, char** argv) {
    // The memory tests look for leaks in resident memory. With many arenas, glibc keeps pages in
    // whichever arena the driver's and the picture decoders' threads happened to use, which varies
    // with the machine's load; on one arena a reading depends only on what is still allocated.
    mallopt(M_ARENA_MAX, 1);
    testing::InitGoogleTest(&argc, argv);
    // Listing the cases (as ctest's discovery does at build time) needs no window, nor a display.
    if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    glutInitWindowSize(800, 600);
    glutInitWindowPosition(0, 0);
    glutCreateWindow("Velmor GL tests");
    // Wait for the window to be on screen: the front buffer of an unmapped window reads black, and
    // freeglut will not handle events for a window without a display callback.
    static bool shown = false;
    glutDisplayFunc([] { shown = true; });
    for (int i = 0; i < 10000 && !shown; ++i) glutMainLoopEvent();
    gltest::ResetState();
    return RUN_ALL_TESTS();
}
