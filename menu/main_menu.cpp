// The title screen: its pictures, the buttons' hit tests and the keys, drawn where menu/menu_layout.h places them.
#include "menu/main_menu.h"

#include <GL/glut.h>

#include "gfx/picture_limit.h"
#include "gfx/quad_lists.h"
#include "gfx/texture.h"
#include "input/command_keys.h"
#include "menu/menu_button.h"
#include "menu/menu_layout.h"
#include "platform/display_lists.h"

MainMenu::MainMenu()
    : newButton(nullptr),
      exitButton(nullptr),
      exitRequested(false),
      newGameRequested(false),
      newTexture(0),
      exitTexture(0),
      glowTexture(0),
      backgroundTexture(0),
      buttonQuad(0),
      backgroundQuad(0) {
    glutSetCursor(GLUT_CURSOR_RIGHT_ARROW);  // a play-through hides it
    newButton = new MenuButton(kNewButtonArea.x, kNewButtonArea.y, kNewButtonArea.w, kNewButtonArea.h);
    exitButton = new MenuButton(kExitButtonArea.x, kExitButtonArea.y, kExitButtonArea.w, kExitButtonArea.h);
    loadTextures();
    buildQuads();
}

MainMenu::~MainMenu() {
    delete newButton;
    delete exitButton;
    const GLuint buttonTextures[3] = {newTexture, exitTexture, glowTexture};
    glDeleteTextures(3, buttonTextures);
    glDeleteTextures(1, &backgroundTexture);
    DeleteLists(buttonQuad, 1);
    DeleteLists(backgroundQuad, 1);
}

void MainMenu::loadTextures() {
    // A missing picture is reported by the loader and leaves its name 0; the menu goes on. Each
    // may be twice as wide and high as the one the game ships, as in a play-through.
    {
        PictureBoundScope buttons(PictureBound{512, 128});
        LoadTexture(&newTexture, "pic/GUI/btnnew.jpg");
        LoadTexture(&exitTexture, "pic/GUI/btnexit.jpg");
        LoadTexture(&glowTexture, "pic/GUI/btnglow.jpg");
    }
    PictureBoundScope background(PictureBound{1024, 1024});
    LoadTexture(&backgroundTexture, "pic/back/menuback.jpg");
}

void MainMenu::buildQuads() {
    buttonQuad = buildQuad(0, 0, kButtonPictureWidth, kButtonPictureHeight);
    backgroundQuad = buildQuad(0, 0, kMenuBackgroundSize, kMenuBackgroundSize);
}

unsigned int MainMenu::buildQuad(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return BuildSingleQuad(x1, y1, x2, y2);
}

void MainMenu::update() {
    clickGuard.update();
    newButton->update();
    exitButton->update();
    if (clickGuard.fresh()) {
        if (newButton->isClicked()) newGameRequested = true;
        if (exitButton->isClicked()) exitRequested = true;
    }
    glutPostRedisplay();
}

void MainMenu::navigate(int move, bool press) {
    if (move < 0) selected = newButton;
    if (move > 0) selected = exitButton;
    if (!press) return;
    if (selected == newButton) newGameRequested = true;
    if (selected == exitButton) exitRequested = true;
    if (!selected) selected = newButton;
}

void MainMenu::takeCommands(unsigned commands) {
    if (commands & kCommandStart) newGameRequested = true;
    if (commands & kCommandQuit) exitRequested = true;
    if (commands & kCommandAssist) assistSwitch.toggle();
}

void MainMenu::draw() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    // The background is 600 wide; the strip right of it stays black.
    glBindTexture(GL_TEXTURE_2D, backgroundTexture);
    CallList(backgroundQuad);
    glBindTexture(GL_TEXTURE_2D, newTexture);
    drawButton(newButton);
    glBindTexture(GL_TEXTURE_2D, exitTexture);
    drawButton(exitButton);
    assistSwitch.draw();
    glFlush();
    glutSwapBuffers();
}

void MainMenu::drawButton(const MenuButton* button) {
    glLoadIdentity();
    glTranslatef(static_cast<GLfloat>(button->rect.x - kButtonFaceX),
                 static_cast<GLfloat>(button->rect.y - kButtonFaceY), 0);
    CallList(buttonQuad);
    if (button->isHovered() || button == selected) {
        // Each channel becomes 2 x glow x button, clamped: white glow doubles, mid-grey keeps.
        glEnable(GL_BLEND);
        glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
        glBindTexture(GL_TEXTURE_2D, glowTexture);
        CallList(buttonQuad);
        glDisable(GL_BLEND);
    }
}
