#pragma once
#include <QImage>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace artwork {

// How one resource picture is made: its size and the drawing that fills it.
struct Recipe {
    QString file;
    QSize size;
    std::function<void(QImage&)> draw;
};

// Every picture the program ships, by file name.
const std::vector<Recipe>& Recipes();

} // namespace artwork
