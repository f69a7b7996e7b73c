left Mayor = MC
right Fern = Deer

[DeerLv1]
Fern: A gate, a hill, a smell of bread. Forgive me. I was taking notes. | 문 하나, 언덕 하나, 빵 냄새. 미안해요. 적는 중이었어요.
Mayor: Are you a writer? | 글 쓰시는 분인가요?
Fern: Three quarters of a poet. I have a poem of four lines, and three are done. | 사분의 삼쯤 시인이에요. 넉 줄짜리 시를 석 줄 썼거든요.
Mayor: Nearly there, then. When did you start? | 거의 다 됐네요. 언제 시작했는데요?
Fern: Six sets of antlers ago. | 그 뒤로 뿔이 여섯 번 새로 났어요.

[DeerLv4]
Fern: You may hear it, if you stand still. Poems startle. | 가만히 계시면 들려드릴게요. 시는 잘 놀라거든요.
Fern: "I walked all day through wind and heather," | "온종일 바람 부는 들을 걸었네"
Fern: "I walked until the light was thin," | "햇살이 여윌 때까지 걸었네"
Fern: "I found a door, in bitter weather..." | "찬비 속에 문 하나를 만났네..."
Fern: And there it stops, like a path at a river. | 그리고 여기서 끊겨요. 강을 만난 오솔길처럼.
? "And barked my shin"? | "정강이를 찧었네"는 어때요?
? "It was a bin"? | "알고 보니 창고였네"는요?
Fern: That is line two thousand and four. I'll put it with the others. | 이천네 번째 후보네요. 다른 것들 옆에 적어 둘게요.
Mayor: Sorry. It's harder than it looks. | 미안해요. 보기보다 어렵네요.
Fern: Don't be. Nobody has ever tried to help before. It was like a warm stone. | 아니에요. 거들어 준 이는 처음인걸요. 볕에 데운 돌 같았어요.

[DeerLv7]
Mayor: Fern, is the door in your poem a real one? | 새록 씨, 시에 나오는 문은 진짜 있는 문이에요?
Fern: Green, with a brass knocker. There was yellow light under it, and spoons. | 초록 문이었어요. 틈으로 노란 불빛과 숟가락 소리가 샜죠.
Mayor: What happened when you knocked? | 두드리니까 어떻게 됐어요?
Fern: A twig snapped. I was four miles away before I knew it. | 나뭇가지가 뚝 부러졌어요. 정신 차려 보니 십 리 밖이었죠.
Fern: We are made that way. All ears and leaving. | 사슴은 원래 그래요. 귀만 밝고 늘 달아나죠.
? So you don't know how it ends. | 그래서 결말을 모르는 거군요.
? Couldn't you make the ending up? | 결말은 지어내면 안 돼요?
Fern: I can only write what has happened. It's a great flaw in a poet. | 저는 겪은 일만 쓸 수 있어요. 시인으로선 큰 흠이죠.
Mayor: I've been meaning to paint my door. Green would be nice. | 마침 우리 집 문을 칠하려던 참인데, 초록이 좋겠네요.
Fern: ...Would there be twigs? | ...나뭇가지도 있나요?
Mayor: I'll sweep the path every night. | 밤마다 길을 쓸어 둘게요.

[DeerLv10]
Mayor: What a wild night. Was that a knock, or only a leaf? | 날씨 한번 사납네. 방금 노크였나, 낙엽이었나?
Fern: It was me. I have been practising on moss. | 저였어요. 이끼에 대고 연습했거든요.
Mayor: Fern! You're wet through. | 새록 씨! 다 젖었네요.
Mayor: Mind your antlers on the lamp. Come in, come in. | 전등에 뿔 조심하고요. 자, 어서 와요.
Fern: Say that again. The last part. | 다시 말해 줄래요? 마지막 말.
? Come in. | 어서 와요.
? Come in, the soup's hot. | 어서 와요, 국이 따뜻해요.
Fern: Two thousand lines I tried. Stars, and sorrow, and the sea. And it was only that. | 별과 슬픔과 바다로 이천 줄을 썼는데요. 그 한마디였네요.
Fern: "I found a door, in bitter weather, and someone smiled, and said, come in." | "찬비 속에 문 하나를 만났네. 누군가 웃으며 어서 오라 했네."
Mayor: It's finished. How does it feel? | 완성이네요. 기분이 어때요?
Fern: Like the day the antlers drop. Light, and a little lopsided. | 뿔이 떨어진 날 같아요. 가볍고, 조금 기우뚱해요.
Fern: I have the first line of another. It is about soup, and a friend. | 다음 시의 첫 줄이 떠올랐어요. 국 한 그릇과 친구 이야기예요.
Mayor: Take six years. I'll keep it warm. | 육 년 걸려도 돼요. 계속 데워 둘게요.
