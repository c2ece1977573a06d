-- Draw history of one game; one database file per game.
CREATE TABLE IF NOT EXISTS ls_datasj (
  ls_issue VARCHAR(14) NOT NULL PRIMARY KEY,
  ls_a1 VARCHAR(2),
  ls_a2 VARCHAR(2),
  ls_a3 VARCHAR(2),
  ls_a4 VARCHAR(2),
  ls_a5 VARCHAR(2)
);
