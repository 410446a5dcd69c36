-- Verbalia database schema (SQLite).
--
-- Conventions used throughout:
--   * keys numbered by the database: INTEGER PRIMARY KEY AUTOINCREMENT
--     (a deleted key is never handed out again)
--   * keys the program computes or the user types: INTEGER PRIMARY KEY
--   * money: INTEGER holding ten-thousandths of a real (1,50 = 15000),
--     marked "-- money"
--   * dates: TEXT YYYY-MM-DD or NULL, times: TEXT hh:mm or NULL
--   * Yes/No flags: INTEGER 0 or 1
--   * text widths given in comments are those the entry windows admit,
--     the database does not enforce them.
-- The program turns foreign keys on for every connection it opens, so a
-- register row that other rows still point at cannot be deleted.

------------------------------------------------------------------------
-- Reference registers
------------------------------------------------------------------------

-- Government bodies ("secretarias")
CREATE TABLE Orgao (
    IDORGAO     INTEGER PRIMARY KEY AUTOINCREMENT,
    ORGAO       TEXT NOT NULL                       -- name, 50 characters
);

-- Expense purposes: names offered when an advance type is entered.
-- Nothing refers to a purpose by key: Tipos.TIPO keeps a copy of the text.
CREATE TABLE Finalidade (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    FINALIDADE  TEXT NOT NULL                       -- 20 characters
);

-- Advance types of a body, with element, legal basis, materials and the
-- accounting deadline
CREATE TABLE Tipos (
    SEQUENCIA   INTEGER PRIMARY KEY AUTOINCREMENT,
    IDORGAO     INTEGER NOT NULL REFERENCES Orgao (IDORGAO),
    TIPO        TEXT NOT NULL,                      -- copy of a Finalidade.FINALIDADE text
    ELEMENTO    TEXT,                               -- budget element, e.g. "339030 - Outros Materiais de Consumo"
    LEI         TEXT,                               -- legal basis, several lines
    MATERIAIS   TEXT,                               -- kinds of materials, several lines
    -- "05 dias", "30 dias", "60 dias": the advance window takes the first
    -- two characters as the number of days to the accounting deadline
    PRAZO       TEXT CHECK (PRAZO IS NULL OR PRAZO GLOB '[0-9][0-9]*'),
    ATIVO       INTEGER NOT NULL DEFAULT 0 CHECK (ATIVO IN (0, 1))
);
CREATE INDEX ix_Tipos_IDORGAO ON Tipos (IDORGAO);

-- Expense authorisers ("Ordenador de Despesas") of a body
CREATE TABLE Executor (
    ORDEM       INTEGER PRIMARY KEY AUTOINCREMENT,
    IDORGAO     INTEGER NOT NULL REFERENCES Orgao (IDORGAO),
    NOME        TEXT NOT NULL,                      -- 50 characters
    RG          TEXT,                               -- identity card, free text
    CPF         TEXT,                               -- as typed, "000.000.000-00"
    FUNCAO      TEXT,                               -- 50 characters
    ATIVO       INTEGER NOT NULL DEFAULT 0 CHECK (ATIVO IN (0, 1))
);
CREATE INDEX ix_Executor_IDORGAO ON Executor (IDORGAO);

-- Responsible servants who take advances
CREATE TABLE Tomador (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    NOME1       TEXT NOT NULL,
    CARGO       TEXT,
    RG1         TEXT,                               -- identity card, free text
    CPF1        TEXT,                               -- as typed, "000.000.000-00"
    ATIVO       INTEGER NOT NULL DEFAULT 0 CHECK (ATIVO IN (0, 1))
);
CREATE INDEX ix_Tomador_NOME1 ON Tomador (NOME1);

-- Budget allocations ("dotações") of a type, per year.
-- Requisitions keep the allocation number as text (Requisicao.FICHA), so
-- no row refers to an allocation by key.
CREATE TABLE Dotacao (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    IDTIPO      INTEGER NOT NULL REFERENCES Tipos (SEQUENCIA),
    DESCRICAO   TEXT,                               -- 50 characters
    DOTACAO     INTEGER NOT NULL,                   -- budget line number, 0 to 9999
    ANO         INTEGER NOT NULL,                   -- budget year, four digits
    IDORGAO     INTEGER NOT NULL REFERENCES Orgao (IDORGAO)  -- the body of the type
);
CREATE INDEX ix_Dotacao_IDTIPO_ANO ON Dotacao (IDTIPO, ANO);
CREATE INDEX ix_Dotacao_IDORGAO ON Dotacao (IDORGAO);
CREATE INDEX ix_Dotacao_DOTACAO ON Dotacao (DOTACAO);

-- Legal clauses ("incisos") of an advance type.
-- TIPO has no foreign key: a clause stays in the table when its type is
-- deleted, it is only left out of the clause list (which joins Tipos).
CREATE TABLE Inciso (
    ID          INTEGER PRIMARY KEY AUTOINCREMENT,
    TIPO        INTEGER NOT NULL,                   -- Tipos.SEQUENCIA
    DESCRICAO   TEXT,                               -- clause text, several lines
    CATEGORIA   TEXT,
    PRAZO       INTEGER NOT NULL DEFAULT 0,         -- deadline in days
    ATIVO       INTEGER NOT NULL DEFAULT 0 CHECK (ATIVO IN (0, 1))
);
CREATE INDEX ix_Inciso_TIPO ON Inciso (TIPO);

------------------------------------------------------------------------
-- Requisitions, advances and their accounting
------------------------------------------------------------------------

-- Requisitions of an advance. SEQ is the process number given by the
-- program: sequence * 100 + two-digit year (0005/14 is 514).
-- ORGAO holds the expense authoriser (Executor.ORDEM), not a body: the body
-- of a requisition is the body of its authoriser.
CREATE TABLE Requisicao (
    SEQ             INTEGER PRIMARY KEY,
    DATA            TEXT NOT NULL
                    CHECK (DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    ORGAO           INTEGER NOT NULL REFERENCES Executor (ORDEM),
    TOMADOR         INTEGER NOT NULL REFERENCES Tomador (ID),
    VALOR           INTEGER NOT NULL DEFAULT 0,     -- money: amount requested = value of the advance
    FINALIDADE      INTEGER NOT NULL REFERENCES Tipos (SEQUENCIA),
    JUSTIFICATIVA   TEXT,
    FICHA           TEXT                            -- allocation number (Dotacao.DOTACAO) as text
);
CREATE INDEX ix_Requisicao_DATA ON Requisicao (DATA);
CREATE INDEX ix_Requisicao_ORGAO ON Requisicao (ORGAO);
CREATE INDEX ix_Requisicao_TOMADOR ON Requisicao (TOMADOR);
-- open-advance check by type and servant, also serves the key of the type
CREATE INDEX ix_Requisicao_FINALIDADE_TOMADOR ON Requisicao (FINALIDADE, TOMADOR);

-- Stand-alone requisitions: printed only, never numbered as a process,
-- never given an advance. SEQ is the code numbered by the database.
CREATE TABLE ReqAvulso (
    SEQ             INTEGER PRIMARY KEY AUTOINCREMENT,
    DATA            TEXT NOT NULL
                    CHECK (DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    ORGAO           INTEGER NOT NULL REFERENCES Executor (ORDEM),
    TOMADOR         INTEGER NOT NULL REFERENCES Tomador (ID),
    VALOR           INTEGER NOT NULL DEFAULT 0,     -- money
    FINALIDADE      INTEGER NOT NULL REFERENCES Tipos (SEQUENCIA),
    JUSTIFICATIVA   TEXT,
    FICHA           TEXT
);
CREATE INDEX ix_ReqAvulso_ORGAO ON ReqAvulso (ORGAO);
CREATE INDEX ix_ReqAvulso_TOMADOR ON ReqAvulso (TOMADOR);
CREATE INDEX ix_ReqAvulso_FINALIDADE ON ReqAvulso (FINALIDADE);

-- Advances ("empenhos"): one per requisition. EMPENHO is the commitment
-- number typed by the user, stored without the slash (12345/14 is 1234514).
-- The advance is open while FECHAMENTO is NULL.
CREATE TABLE Adiantamento (
    EMPENHO     INTEGER PRIMARY KEY,
    PROCESSO    INTEGER NOT NULL UNIQUE REFERENCES Requisicao (SEQ),
    ABERTURA    TEXT CHECK (ABERTURA IS NULL OR
                            ABERTURA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    RETIRADA    TEXT CHECK (RETIRADA IS NULL OR
                            RETIRADA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    FECHAR_EM   TEXT CHECK (FECHAR_EM IS NULL OR
                            FECHAR_EM GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    FECHAMENTO  TEXT CHECK (FECHAMENTO IS NULL OR
                            FECHAMENTO GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    DEVOLUCAO   INTEGER NOT NULL DEFAULT 0,         -- money: refunded at the closing
    DATADEV     TEXT CHECK (DATADEV IS NULL OR
                            DATADEV GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    ANULADO     INTEGER NOT NULL DEFAULT 0 CHECK (ANULADO IN (0, 1)),
    OP          INTEGER                             -- payment order number
);
-- deadline alert (open advances by deadline) and the state filters
CREATE INDEX ix_Adiantamento_FECHAMENTO_FECHAR_EM ON Adiantamento (FECHAMENTO, FECHAR_EM);
-- period listing by opening date
CREATE INDEX ix_Adiantamento_ABERTURA ON Adiantamento (ABERTURA);

-- Expense lines of the accounting of an advance.
-- PROCESSO holds the EMPENHO of the advance but has no foreign key: deleting an
-- advance leaves its lines (an advance entered again with the empenho finds
-- them); the program stores a line only while its advance row is there.
-- ID_VIAGEM holds the Viagem.ITEM of the trip, or 0 for a line entered directly,
-- no foreign key either: 0 is not a key, and deleting a trip leaves its lines.
CREATE TABLE PrestContas (
    SEQ         INTEGER PRIMARY KEY AUTOINCREMENT,
    PROCESSO    INTEGER NOT NULL,                   -- Adiantamento.EMPENHO
    DATA        TEXT NOT NULL
                CHECK (DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    ORDEM       TEXT,                               -- document number, 10 characters
    HISTORICO   TEXT,                               -- supplier or description, 45 characters
    DESPESAS    INTEGER NOT NULL DEFAULT 0,         -- money
    ID_VIAGEM   INTEGER NOT NULL DEFAULT 0          -- Viagem.ITEM, 0 = no trip
);
-- lines of an advance by document date, then key
CREATE INDEX ix_PrestContas_PROCESSO_DATA ON PrestContas (PROCESSO, DATA, SEQ);
-- lines of a trip
CREATE INDEX ix_PrestContas_ID_VIAGEM ON PrestContas (ID_VIAGEM);
-- supplier type-ahead
CREATE INDEX ix_PrestContas_HISTORICO ON PrestContas (HISTORICO);

------------------------------------------------------------------------
-- Trip log and transport sheets
------------------------------------------------------------------------

-- Cities offered by the trip log (read only for the program)
CREATE TABLE Cidades (
    id          INTEGER PRIMARY KEY,
    nome        TEXT NOT NULL,
    uf          TEXT NOT NULL,                      -- state code, e.g. "MG"
    distancia   INTEGER NOT NULL DEFAULT 0          -- km from the municipality
);
CREATE INDEX ix_Cidades_uf ON Cidades (uf);
CREATE INDEX ix_Cidades_nome ON Cidades (nome);

-- Official trips of an advance. PROCESSO holds the EMPENHO of the advance with
-- no foreign key: deleting an advance leaves its trips; the program stores a
-- trip only while its advance row is there.
CREATE TABLE Viagem (
    ITEM            INTEGER PRIMARY KEY AUTOINCREMENT,
    PROCESSO        INTEGER NOT NULL,               -- Adiantamento.EMPENHO
    PLANILHA        INTEGER NOT NULL DEFAULT 0,     -- the trip's number within its advance: 1, 2, 3 ...
    ORGAO           TEXT,                           -- body or unit served, free text, 35 characters
    DATA_SAIDA      TEXT CHECK (DATA_SAIDA IS NULL OR
                                DATA_SAIDA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    DATA_CHEGADA    TEXT CHECK (DATA_CHEGADA IS NULL OR
                                DATA_CHEGADA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    UF              TEXT,                           -- state code of the destination
    DESTINO         TEXT,                           -- city (Cidades.nome or typed)
    LOCALIDADE      TEXT,                           -- place visited, 255 characters
    DISTANCIA       INTEGER NOT NULL DEFAULT 0,     -- km, 1 to 32767 as the trip log takes it
    VEICULO         TEXT,
    PLACA           TEXT,
    HSAIDA          TEXT CHECK (HSAIDA IS NULL OR HSAIDA GLOB '[0-2][0-9]:[0-5][0-9]'),
    HCHEGADA        TEXT CHECK (HCHEGADA IS NULL OR HCHEGADA GLOB '[0-2][0-9]:[0-5][0-9]'),
    MOTORISTA       TEXT,                           -- 100 characters
    PARTICIPANTES   TEXT,                           -- companions separated by "/", 300 characters
    MOTIVO          TEXT,                           -- 400 characters
    OBS             TEXT                            -- 400 characters
);
CREATE INDEX ix_Viagem_PROCESSO ON Viagem (PROCESSO);

-- Transport sheets (older log). The columns are read by position, so their
-- order is part of the format. PROCESSO holds the EMPENHO of the advance, with no
-- foreign key: deleting an advance leaves its sheets.
CREATE TABLE IdentificaTransp (
    ITEM            INTEGER PRIMARY KEY AUTOINCREMENT,
    PLANILHA        INTEGER NOT NULL DEFAULT 0,     -- sheet number within its advance: 1, 2, 3 ...
    PROCESSO        INTEGER NOT NULL,               -- Adiantamento.EMPENHO
    DATA            TEXT CHECK (DATA IS NULL OR
                                DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    DESTINO         TEXT,
    LOCALIDADE      TEXT,                           -- 255 characters
    "VEÍCULO"       TEXT,
    PLACA           TEXT,
    HSAIDA          INTEGER NOT NULL DEFAULT 0,     -- odometer at departure, km
    HCHEGADA        INTEGER NOT NULL DEFAULT 0,     -- odometer at arrival, km
    MOTORISTA       TEXT,                           -- 100 characters
    ACOMPANHANTE    TEXT,                           -- 300 characters
    OBS             TEXT,                           -- 400 characters
    MOTIVO          TEXT                            -- 400 characters
);
CREATE INDEX ix_IdentificaTransp_PROCESSO ON IdentificaTransp (PROCESSO, PLANILHA);

-- Expense lines of a transport sheet. IDENT_TRANSP holds the ITEM of the sheet
-- with no foreign key: deleting a sheet leaves its lines, which are still
-- found by the old sheet number.
CREATE TABLE ItensTransp (
    IDENTIFICA      INTEGER PRIMARY KEY AUTOINCREMENT,
    IDENT_TRANSP    INTEGER NOT NULL,               -- IdentificaTransp.ITEM
    DATADOC         TEXT CHECK (DATADOC IS NULL OR
                                DATADOC GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    RAZAO           TEXT,                           -- supplier
    DOCUMENTO       TEXT,                           -- document number
    VALOR           INTEGER NOT NULL DEFAULT 0      -- money
);
CREATE INDEX ix_ItensTransp_IDENT_TRANSP ON ItensTransp (IDENT_TRANSP, DATADOC);

------------------------------------------------------------------------
-- Goods and services requisitions (the program reads and writes the columns by name)
------------------------------------------------------------------------

-- Goods requisitions: up to ten items, blank item rows hold empty texts
CREATE TABLE Produtos (
    ITEM            INTEGER PRIMARY KEY AUTOINCREMENT,
    DATA            TEXT CHECK (DATA IS NULL OR
                                DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    REQUISITANTE    TEXT,
    LOCAL           TEXT,                           -- 35 characters
    JUSTIFICATIVA   TEXT,                           -- 200 characters
    PRODUTO1 TEXT DEFAULT '', QUANT1 TEXT DEFAULT '',  -- description 100, quantity 4 characters
    PRODUTO2 TEXT DEFAULT '', QUANT2 TEXT DEFAULT '',
    PRODUTO3 TEXT DEFAULT '', QUANT3 TEXT DEFAULT '',
    PRODUTO4 TEXT DEFAULT '', QUANT4 TEXT DEFAULT '',
    PRODUTO5 TEXT DEFAULT '', QUANT5 TEXT DEFAULT '',
    PRODUTO6 TEXT DEFAULT '', QUANT6 TEXT DEFAULT '',
    PRODUTO7 TEXT DEFAULT '', QUANT7 TEXT DEFAULT '',
    PRODUTO8 TEXT DEFAULT '', QUANT8 TEXT DEFAULT '',
    PRODUTO9 TEXT DEFAULT '', QUANT9 TEXT DEFAULT '',
    PRODUTO10 TEXT DEFAULT '', QUANT10 TEXT DEFAULT ''
);

-- Services requisitions: one free description
CREATE TABLE Servicos (
    ITEM            INTEGER PRIMARY KEY AUTOINCREMENT,
    DATA            TEXT CHECK (DATA IS NULL OR
                                DATA GLOB '[0-9][0-9][0-9][0-9]-[0-1][0-9]-[0-3][0-9]'),
    REQUISITANTE    TEXT,
    LOCAL           TEXT,                           -- 35 characters
    JUSTIFICATIVA   TEXT,
    SERVICOS        TEXT                            -- several lines
);

------------------------------------------------------------------------
-- Saved queries
--
-- Readers filter and order these views by their column names (SEQ, DATA,
-- NOME1, ABERTURA, FECHAMENTO, DOTACAO ...), never by a table-qualified
-- name: the underlying tables are not visible through a view.
------------------------------------------------------------------------

-- Allocations with the names of their type and body, read by position:
-- 0 ID, 1 IDTIPO, 2 DOTACAO, 3 ANO, 4 DESCRICAO, 5 TIPO, 6 IDORGAO, 7 ORGAO.
-- Left joins: an allocation is listed even if its type or body is missing.
CREATE VIEW Sel_Dotacao AS
SELECT Dotacao.ID          AS ID,
       Dotacao.IDTIPO      AS IDTIPO,
       Dotacao.DOTACAO     AS DOTACAO,
       Dotacao.ANO         AS ANO,
       Dotacao.DESCRICAO   AS DESCRICAO,
       Tipos.TIPO          AS TIPO,
       Dotacao.IDORGAO     AS IDORGAO,
       Orgao.ORGAO         AS ORGAO
FROM Dotacao
LEFT JOIN Tipos ON Tipos.SEQUENCIA = Dotacao.IDTIPO
LEFT JOIN Orgao ON Orgao.IDORGAO = Dotacao.IDORGAO;

-- Process list: every requisition with its advance when there is one.
-- Read by position:
--  0 SEQ, 1 DATA, 2 VALOR (money), 3 NOME (authoriser, not shown),
--  4 ORGAO (body name), 5 NOME1 (servant), 6 TIPO, 7 EMPENHO, 8 ABERTURA,
--  9 RETIRADA, 10 FECHAR_EM, 11 FECHAMENTO, 12 DIAS.
-- DIAS = days from withdrawal to closing (julianday difference), NULL while
-- the advance is open, as in the period listing.
CREATE VIEW Sel_Req_left AS
SELECT Requisicao.SEQ          AS SEQ,
       Requisicao.DATA         AS DATA,
       Requisicao.VALOR        AS VALOR,
       Executor.NOME           AS NOME,
       Orgao.ORGAO             AS ORGAO,
       Tomador.NOME1           AS NOME1,
       Tipos.TIPO              AS TIPO,
       Adiantamento.EMPENHO    AS EMPENHO,
       Adiantamento.ABERTURA   AS ABERTURA,
       Adiantamento.RETIRADA   AS RETIRADA,
       Adiantamento.FECHAR_EM  AS FECHAR_EM,
       Adiantamento.FECHAMENTO AS FECHAMENTO,
       CAST(julianday(Adiantamento.FECHAMENTO) - julianday(Adiantamento.RETIRADA)
            AS INTEGER)        AS DIAS
FROM Requisicao
LEFT JOIN Adiantamento ON Adiantamento.PROCESSO = Requisicao.SEQ
LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO
LEFT JOIN Orgao ON Orgao.IDORGAO = Executor.IDORGAO
LEFT JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR
LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE;

-- Process list: only the requisitions that have an advance, same columns.
CREATE VIEW Sel_Req_inner AS
SELECT * FROM Sel_Req_left WHERE EMPENHO IS NOT NULL;

-- Requisition form: one row per requisition, read by name, filtered on SEQ.
CREATE VIEW Sel_Print_req AS
SELECT Requisicao.SEQ           AS SEQ,
       Requisicao.DATA          AS DATA,
       Orgao.ORGAO              AS ORGAO,
       Tomador.NOME1            AS NOME1,
       Tomador.RG1              AS RG1,
       Tomador.CPF1             AS CPF1,
       Tomador.CARGO            AS CARGO,
       Executor.NOME            AS NOME,
       Executor.RG              AS RG,
       Executor.CPF             AS CPF,
       Executor.FUNCAO          AS FUNCAO,
       Requisicao.VALOR         AS VALOR,
       Tipos.TIPO               AS TIPO,
       Tipos.LEI                AS LEI,
       Tipos.MATERIAIS          AS MATERIAIS,
       Tipos.PRAZO              AS PRAZO,
       Tipos.ELEMENTO           AS ELEMENTO,
       Requisicao.JUSTIFICATIVA AS JUSTIFICATIVA,
       Requisicao.FICHA         AS FICHA
FROM Requisicao
LEFT JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR
LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO
LEFT JOIN Orgao ON Orgao.IDORGAO = Executor.IDORGAO
LEFT JOIN Tipos ON Tipos.SEQUENCIA = Requisicao.FINALIDADE;

-- Stand-alone requisition form: the same columns over ReqAvulso, filtered on SEQ.
CREATE VIEW Sel_Print_reqavulso AS
SELECT ReqAvulso.SEQ            AS SEQ,
       ReqAvulso.DATA           AS DATA,
       Orgao.ORGAO              AS ORGAO,
       Tomador.NOME1            AS NOME1,
       Tomador.RG1              AS RG1,
       Tomador.CPF1             AS CPF1,
       Tomador.CARGO            AS CARGO,
       Executor.NOME            AS NOME,
       Executor.RG              AS RG,
       Executor.CPF             AS CPF,
       Executor.FUNCAO          AS FUNCAO,
       ReqAvulso.VALOR          AS VALOR,
       Tipos.TIPO               AS TIPO,
       Tipos.LEI                AS LEI,
       Tipos.MATERIAIS          AS MATERIAIS,
       Tipos.PRAZO              AS PRAZO,
       Tipos.ELEMENTO           AS ELEMENTO,
       ReqAvulso.JUSTIFICATIVA  AS JUSTIFICATIVA,
       ReqAvulso.FICHA          AS FICHA
FROM ReqAvulso
LEFT JOIN Tomador ON Tomador.ID = ReqAvulso.TOMADOR
LEFT JOIN Executor ON Executor.ORDEM = ReqAvulso.ORGAO
LEFT JOIN Orgao ON Orgao.IDORGAO = Executor.IDORGAO
LEFT JOIN Tipos ON Tipos.SEQUENCIA = ReqAvulso.FINALIDADE;

-- Spreadsheet header data: one row per advance with the data of its
-- requisition, read by name, filtered on SEQ (the process number).
CREATE VIEW Sel_Planilha AS
SELECT Requisicao.SEQ          AS SEQ,
       Adiantamento.EMPENHO    AS EMPENHO,
       Adiantamento.ABERTURA   AS ABERTURA,
       Adiantamento.RETIRADA   AS RETIRADA,
       Executor.NOME           AS NOME,
       Tomador.NOME1           AS NOME1,
       Tomador.CARGO           AS CARGO,
       Orgao.ORGAO             AS ORGAO,
       Requisicao.VALOR        AS VALOR
FROM Requisicao
INNER JOIN Adiantamento ON Adiantamento.PROCESSO = Requisicao.SEQ
LEFT JOIN Executor ON Executor.ORDEM = Requisicao.ORGAO
LEFT JOIN Orgao ON Orgao.IDORGAO = Executor.IDORGAO
LEFT JOIN Tomador ON Tomador.ID = Requisicao.TOMADOR;

-- State codes for the state box of the trip log, one per row in the first
-- column, ordered because the box shows them in the order read.
CREATE VIEW Sel_Uf AS
SELECT DISTINCT uf AS uf
FROM Cidades
ORDER BY uf;

-- Trip sheet: one row per trip, read by name and joined to the expense
-- lines on ITEM. It must not expose DATA, ORDEM, HISTORICO or DESPESAS,
-- which the sheet takes from PrestContas.
CREATE VIEW Sel_Viagem AS
SELECT Viagem.ITEM           AS ITEM,
       Viagem.ORGAO          AS ORGAO,
       Viagem.VEICULO        AS VEICULO,
       Viagem.PLACA          AS PLACA,
       Viagem.DATA_SAIDA     AS DATA_SAIDA,
       Viagem.DATA_CHEGADA   AS DATA_CHEGADA,
       Viagem.HSAIDA         AS HSAIDA,
       Viagem.HCHEGADA       AS HCHEGADA,
       Viagem.DESTINO        AS DESTINO,
       Viagem.UF             AS UF,
       Viagem.LOCALIDADE     AS LOCALIDADE,
       Viagem.DISTANCIA      AS DISTANCIA,
       Viagem.MOTIVO         AS MOTIVO,
       Viagem.MOTORISTA      AS MOTORISTA,
       Viagem.PARTICIPANTES  AS PARTICIPANTES,
       Viagem.OBS            AS OBS
FROM Viagem;

PRAGMA user_version = 1;
